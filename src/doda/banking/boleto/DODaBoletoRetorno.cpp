#include "DODaBoletoRetorno.h"

namespace doda {

void TDODaBoletoHeader::SetToken(const QString& value)
{
    if (!value.isEmpty() && value != FToken)
        FToken = value;
}

void TDODaBoletoHeader::SetIdApp(const QString& value)
{
    if (!value.isEmpty() && value != FIdApp)
        FIdApp = value;
}

void TDODaBoletoHeader::Assign(const TDODaBoletoHeader& source)
{
    Versao = source.Versao;
    Autenticacao = source.Autenticacao;
    Usuario = source.Usuario;
    Senha = source.Senha;
    Operacao = source.Operacao;
    Sistema = source.Sistema;
    Chave = source.Chave;
    SetToken(source.FToken);
    SetIdApp(source.FIdApp);
    Data = source.Data;
    DataHora = source.DataHora;
    Conteudo = source.Conteudo;
    Assinatura = source.Assinatura;
}

void TDODaBoletoControleNegocial::Assign(const TDODaBoletoControleNegocial& source)
{
    *this = source;
}

void TDODaBoletoComprovante::Assign(const TDODaBoletoComprovante& source)
{
    *this = source;
}

void TDODaBoletoIDBoleto::Assign(const TDODaBoletoIDBoleto& source)
{
    *this = source;
}

void TDODaBoletoSacadoRet::Assign(const TDODaBoletoSacadoRet& source)
{
    *this = source;
}

void TDODaBoletoSacadoAvalistaRet::Assign(const TDODaBoletoSacadoAvalistaRet& source)
{
    *this = source;
}

void TDODaBoletoTituloRet::Assign(const TDODaBoletoTituloRet& source)
{
    *this = source;
}

void TDODaBoletoDadosRet::Assign(const TDODaBoletoDadosRet& source)
{
    ControleNegocial.Assign(source.ControleNegocial);
    Comprovante.Assign(source.Comprovante);
    Excecao = source.Excecao;
    IDBoleto.Assign(source.IDBoleto);
    TituloRet.Assign(source.TituloRet);
}

void TDODaBoletoRejeicao::Assign(const TDODaBoletoRejeicao& source)
{
    *this = source;
}

TDODaBoletoRejeicao& TDODaBoletoListaRejeicao::New()
{
    FItems.push_back(std::make_unique<TDODaBoletoRejeicao>());
    return *FItems.back();
}

void TDODaBoletoRetornoWS::Assign(const TDODaBoletoRetornoWS& source)
{
    if (&source == this)
        return;
    Header.Assign(source.Header);
    CodRetorno = source.CodRetorno;
    OriRetorno = source.OriRetorno;
    MsgRetorno = source.MsgRetorno;
    DadosRet.Assign(source.DadosRet);
    for (int i = 0; i < source.ListaRejeicao.Count(); ++i)
        ListaRejeicao.New().Assign(source.ListaRejeicao[i]);
    IndicadorContinuidade = source.IndicadorContinuidade;
    JSON = source.JSON;
    Sucesso = source.Sucesso;
    HTTPResultCode = source.HTTPResultCode;
}

} // namespace doda
