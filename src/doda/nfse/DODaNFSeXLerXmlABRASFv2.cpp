#include "doda/nfse/DODaNFSeXLerXmlABRASFv2.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeXInterface.h"
#include "platform/base/IniFile.h"

#include <QFile>
#include <QFileInfo>

namespace doda {

TNFSeR_ABRASFv2::TNFSeR_ABRASFv2(IDODaNFSeXProvider* provider) : TNFSeRClass(provider)
{
    QuebraDeLinha = QuebraLinha;
}

// Helpers -----------------------------------------------------------------------------------------

QDateTime TNFSeR_ABRASFv2::Data(TNo no, const QString& nome, TTipoCampoXml tipo)
{
    const TDODaXmlNode* f = Filho(no, nome);
    if (!f || f->GetConteudo().trimmed().isEmpty())
        return {};
    return ConteudoDoNo(f, tipo).toDateTime();
}

QString TNFSeR_ABRASFv2::Nome(const QString& texto)
{
    QString r = texto;
    return r.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString TNFSeR_ABRASFv2::Linhas(const QString& texto) const
{
    if (QuebraDeLinha.isEmpty())
        return texto;
    QString r = texto;
    return r.replace(QuebraDeLinha, QLatin1String("\r\n"));
}

QString TNFSeR_ABRASFv2::CpfCnpjAlternativas(TNo no, bool direto) const
{
    if (direto) {
        const QString cnpj = Texto(no, QStringLiteral("Cnpj"));
        if (!cnpj.isEmpty())
            return cnpj;
    }
    const TDODaXmlNode* g = Filho(no, QStringLiteral("CpfCnpj"));
    const QString cpf = Texto(g, QStringLiteral("Cpf"));
    return cpf.isEmpty() ? Texto(g, QStringLiteral("Cnpj")) : cpf;
}

QString TNFSeR_ABRASFv2::MunicipioUF(int codigo) const
{
    QString uf, nome;
    ObterNomeMunicipioUF(codigo, uf, nome);
    return nome + u'/' + uf;
}

// Entry -------------------------------------------------------------------------------------------

bool TNFSeR_ABRASFv2::LerXml()
{
    if (FAOwner)
        QuebraDeLinha = FAOwner->GetConfigGeral().QuebraLinha;
    if (Arquivo.isEmpty())
        throw EDODaNFSeException(QStringLiteral("Arquivo xml não carregado."));
    CarregarTabServicos();
    Arquivo = NormatizarXml(Arquivo);
    const TtpXML tipo = DefinirTipoXml(Arquivo);
    Documento().CarregarTexto(Arquivo);
    const TDODaXmlNode* raiz = Documento().Raiz();
    if (!raiz)
        throw EDODaNFSeException(QStringLiteral("Arquivo xml vazio."));
    FNFSe->Clear();
    FNFSe->tpXML = tipo;
    tpXML = tipo;
    return tipo == TtpXML::txmlNFSe ? LerXmlNfse(raiz) : LerXmlRps(raiz);
}

bool TNFSeR_ABRASFv2::LerXmlNfse(TNo raiz)
{
    const TDODaXmlNode* nfse = Filho(raiz, QStringLiteral("Nfse"));
    LerInfNfse(nfse ? nfse : raiz);
    LerNfseCancelamento(raiz);
    LerNfseSubstituicao(raiz);
    LerLinkNFSe();
    return true;
}

bool TNFSeR_ABRASFv2::LerXmlRps(TNo raiz)
{
    FNFSe->Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNenhum;
    LerInfDeclaracaoPrestacaoServico(raiz);
    return true;
}

// Dates and countries ------------------------------------------------------------------------------

QDateTime TNFSeR_ABRASFv2::LerDataHoraCancelamento(TNo no) { return Data(no, QStringLiteral("DataHora"), tcxDataHora); }
QDateTime TNFSeR_ABRASFv2::LerDataHora(TNo no) { return Data(no, QStringLiteral("DataHora"), tcxDataHora); }
QDateTime TNFSeR_ABRASFv2::LerDataEmissao(TNo no) { return Data(no, QStringLiteral("DataEmissao"), tcxDataHora); }
QDateTime TNFSeR_ABRASFv2::LerDataEmissaoRps(TNo no) { return Data(no, QStringLiteral("DataEmissao"), tcxDataHora); }
QDateTime TNFSeR_ABRASFv2::LerCompetencia(TNo no) { return Data(no, QStringLiteral("Competencia"), tcxData); }
int TNFSeR_ABRASFv2::LerCodigoPaisServico(TNo no) { return Inteiro(no, QStringLiteral("CodigoPais")); }
int TNFSeR_ABRASFv2::LerCodigoPaisTomador(TNo no) { return Inteiro(no, QStringLiteral("CodigoPais")); }

// NFS-e -------------------------------------------------------------------------------------------

void TNFSeR_ABRASFv2::LerInfNfse(TNo no)
{
    const TDODaXmlNode* inf = Filho(no, QStringLiteral("InfNfse"));
    if (!inf)
        return;
    TNFSe& n = *FNFSe;
    IDODaNFSeXProvider& p = *FAOwner;
    n.infNFSe.ID = LerAtributo(inf->Atributos().Buscar(p.GetConfigGeral().NomeId));
    n.Numero = Texto(inf, QStringLiteral("Numero"));
    n.CodigoVerificacao = Texto(inf, QStringLiteral("CodigoVerificacao"));
    n.DataEmissao = LerDataEmissao(inf);
    n.NfseSubstituida = Texto(inf, QStringLiteral("NfseSubstituida"));
    n.OutrasInformacoes = Linhas(Texto(inf, QStringLiteral("OutrasInformacoes")));
    n.InformacoesComplementares = Linhas(Texto(inf, QStringLiteral("InformacoesComplementares")));
    n.Link = Texto(inf, QStringLiteral("UrlNfse"));
    n.Competencia = LerCompetencia(inf);
    bool ok = false;
    n.Servico.Valores.IssRetido = p.StrToSituacaoTributaria(ok, Texto(inf, QStringLiteral("IssRetido")));
    if (n.Link.isEmpty())
        n.Link = Texto(inf, QStringLiteral("LinkNota"));
    n.Link.replace(QLatin1String("&amp;"), QLatin1String("&"));
    LerValoresNfse(inf);
    n.DescricaoCodigoTributacaoMunicipio = Texto(inf, QStringLiteral("DescricaoCodigoTributacaoMunicípio"));
    n.ValorCredito = Decimal(inf, QStringLiteral("ValorCredito"));
    LerIdentificacaoRps(inf);
    LerServico(inf);
    LerTomadorServico(inf);
    LerPrestadorServico(inf);
    LerEnderecoPrestador(inf, QStringLiteral("EnderecoPrestadorServico"));
    if (const TDODaXmlNode* o = Filho(inf, QStringLiteral("OrgaoGerador"))) {
        n.OrgaoGerador.CodigoMunicipio = Texto(o, QStringLiteral("CodigoMunicipio"));
        n.OrgaoGerador.UF = Texto(o, QStringLiteral("Uf"));
    }
    const TDODaXmlNode* dec = Filho(inf, QStringLiteral("DeclaracaoPrestacaoServico"));
    if (!dec)
        dec = Filho(inf, QStringLiteral("Rps"));
    if (dec)
        LerInfDeclaracaoPrestacaoServico(dec);
    n.ChaveAcesso = Texto(inf, QStringLiteral("ChaveAcesso"));
    if (n.ChaveAcesso.isEmpty()) n.ChaveAcesso = Texto(inf, QStringLiteral("ChaveADN"));
    if (n.ChaveAcesso.isEmpty()) n.ChaveAcesso = n.infNFSe.ID;
    if (n.ChaveAcesso.isEmpty()) n.ChaveAcesso = n.CodigoVerificacao;
    if (n.IdentificacaoRps.Numero.isEmpty())
        n.IdentificacaoRps.Numero = Texto(inf, QStringLiteral("NumeroRps"));
}

void TNFSeR_ABRASFv2::LerValoresNfse(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("ValoresNfse"));
    if (!g)
        return;
    TValoresNfse& vn = FNFSe->ValoresNfse;
    TValores& v = FNFSe->Servico.Valores;
    vn.BaseCalculo = Decimal(g, QStringLiteral("BaseCalculo"));
    vn.Aliquota = NormatizarAliquota(Decimal(g, QStringLiteral("Aliquota")));
    vn.ValorIss = Decimal(g, QStringLiteral("ValorIss"));
    vn.ValorLiquidoNfse = Decimal(g, QStringLiteral("ValorLiquidoNfse"));
    v.AliquotaIr = Decimal(g, QStringLiteral("AliquotaIr"));
    v.AliquotaInss = Decimal(g, QStringLiteral("AliquotaInss"));
    v.AliquotaPis = Decimal(g, QStringLiteral("AliquotaPis"));
    v.AliquotaCofins = Decimal(g, QStringLiteral("AliquotaCofins"));
    v.AliquotaCsll = Decimal(g, QStringLiteral("AliquotaCsll"));
    v.AliquotaCpp = Decimal(g, QStringLiteral("AliquotaCpp"));
    v.ValorIr = Decimal(g, QStringLiteral("ValorIr"));
    v.ValorInss = Decimal(g, QStringLiteral("ValorInss"));
    v.ValorPis = Decimal(g, QStringLiteral("ValorPis"));
    v.ValorCofins = Decimal(g, QStringLiteral("ValorCofins"));
    v.ValorCsll = Decimal(g, QStringLiteral("ValorCsll"));
    v.ValorCpp = Decimal(g, QStringLiteral("ValorCpp"));
    v.BaseCalculo = vn.BaseCalculo;
    v.Aliquota = vn.Aliquota;
    v.ValorIss = vn.ValorIss;
    v.ValorLiquidoNfse = vn.ValorLiquidoNfse;
    v.ValorServicos = vn.ValorLiquidoNfse;
}

void TNFSeR_ABRASFv2::LerNfseCancelamento(TNo raiz)
{
    const TDODaXmlNode* c = Filho(Filho(raiz, QStringLiteral("NfseCancelamento")), QStringLiteral("Confirmacao"));
    if (!c)
        return;
    TNFSe& n = *FNFSe;
    TConfirmacaoCancelamento& nc = n.NfseCancelamento;
    nc.InfID.ID = LerAtributo(c->Atributos().Buscar(QStringLiteral("Id")));
    if (const TDODaXmlNode* inf = Filho(Filho(c, QStringLiteral("Pedido")), QStringLiteral("InfPedidoCancelamento"))) {
        if (const TDODaXmlNode* id = Filho(inf, QStringLiteral("IdentificacaoNfse"))) {
            TIdentificacaoNfse& i = nc.Pedido.IdentificacaoNfse;
            i.NumeroNFSe = Texto(id, QStringLiteral("Numero"));
            i.CNPJ = CpfCnpjAlternativas(id, true);
            i.InscricaoMunicipal = Texto(id, QStringLiteral("InscricaoMunicipal"));
            i.CodigoMunicipio = Texto(id, QStringLiteral("CodigoMunicipio"));
        }
        nc.Pedido.CodCancel = Texto(inf, QStringLiteral("CodigoCancelamento"));
    }
    n.SituacaoNfse = TStatusNFSe::snNormal;
    if (const TDODaXmlNode* ic = Filho(c, QStringLiteral("InfConfirmacaoCancelamento"))) {
        nc.Sucesso = Texto(ic, QStringLiteral("Sucesso")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        nc.DataHora = LerDataHora(ic);
        if (nc.DataHora.isValid())
            n.SituacaoNfse = TStatusNFSe::snCancelado;
    }
    nc.DataHora = LerDataHoraCancelamento(c);
    if (nc.DataHora.isValid() || n.StatusRps == TStatusRPS::srCancelado)
        n.SituacaoNfse = TStatusNFSe::snCancelado;
}

void TNFSeR_ABRASFv2::LerNfseSubstituicao(TNo raiz)
{
    const TDODaXmlNode* s = Filho(Filho(raiz, QStringLiteral("NfseSubstituicao")), QStringLiteral("SubstituicaoNfse"));
    if (!s)
        return;
    FNFSe->NfseSubstituidora = Texto(s, QStringLiteral("NfseSubstituidora"));
    if (!FNFSe->NfseSubstituidora.isEmpty())
        FNFSe->SituacaoNfse = TStatusNFSe::snSubstituido;
}

// Declaration (RPS) -------------------------------------------------------------------------------

void TNFSeR_ABRASFv2::LerInfDeclaracaoPrestacaoServico(TNo no)
{
    const TDODaXmlNode* d = Filho(no, QStringLiteral("InfDeclaracaoPrestacaoServico"));
    if (!d)
        d = no;
    if (!d)
        return;
    TNFSe& n = *FNFSe;
    IDODaNFSeXProvider& p = *FAOwner;
    LerRps(d);
    if (!n.Competencia.isValid())
        n.Competencia = LerCompetencia(d);
    LerListaServicos(d);
    LerServico(d);
    LerPrestador(d);
    LerTomadorServico(d);
    n.DataFatoGerador = Data(d, QStringLiteral("DataFatoGerador"), tcxData);
    LerIntermediario(d);
    LerConstrucaoCivil(d);
    bool ok = false;
    n.RegimeEspecialTributacao = p.StrToRegimeEspecialTributacao(ok, Texto(d, QStringLiteral("RegimeEspecialTributacao")));
    const QString natureza = Texto(d, QStringLiteral("NaturezaOperacao"));
    n.NaturezaOperacao = natureza.isEmpty() ? TnfseNaturezaOperacao::noNenhum : StrToNaturezaOperacao(natureza);
    n.OptanteSimplesNacional = p.StrToSimNao(ok, Texto(d, QStringLiteral("OptanteSimplesNacional")));
    n.IncentivadorCultural = p.StrToSimNao(ok, Texto(d, QStringLiteral("IncentivoFiscal")));
    n.DataPagamento = Data(d, QStringLiteral("DataPagamento"), tcxData);
    const auto complementar = [&](QString& campo, const char* tag) {
        if (!campo.isEmpty())
            return;
        QString t = Texto(d, QString::fromLatin1(tag));
        t.replace(QLatin1String("&lt;br&gt;"), QuebraDeLinha);
        campo = Linhas(t);
    };
    complementar(n.InformacoesComplementares, "InformacoesComplementares");
    complementar(n.OutrasInformacoes, "OutrasInformacoes");
}

void TNFSeR_ABRASFv2::LerRps(TNo no)
{
    const TDODaXmlNode* rps = Filho(no, QStringLiteral("Rps"));
    if (!rps)
        rps = no;
    TNFSe& n = *FNFSe;
    IDODaNFSeXProvider& p = *FAOwner;
    LerIdentificacaoRps(rps);
    n.DataEmissaoRps = LerDataEmissaoRps(rps);
    bool ok = false;
    n.StatusRps = p.StrToStatusRPS(ok, Texto(rps, QStringLiteral("Status")));
    if (n.StatusRps == TStatusRPS::srCancelado)
        n.SituacaoNfse = TStatusNFSe::snCancelado;
    if (const TDODaXmlNode* s = Filho(rps, QStringLiteral("RpsSubstituido"))) {
        n.RpsSubstituido.Numero = Texto(s, QStringLiteral("Numero"));
        n.RpsSubstituido.Serie = Texto(s, QStringLiteral("Serie"));
        n.RpsSubstituido.Tipo = p.StrToTipoRPS(ok, Texto(s, QStringLiteral("Tipo")));
    }
}

void TNFSeR_ABRASFv2::LerIdentificacaoRps(TNo no)
{
    const TDODaXmlNode* i = Filho(no, QStringLiteral("IdentificacaoRps"));
    if (!i)
        return;
    bool ok = false;
    FNFSe->IdentificacaoRps.Numero = Texto(i, QStringLiteral("Numero"));
    FNFSe->IdentificacaoRps.Serie = Texto(i, QStringLiteral("Serie"));
    FNFSe->IdentificacaoRps.Tipo = FAOwner->StrToTipoRPS(ok, Texto(i, QStringLiteral("Tipo")));
}

// Parties -----------------------------------------------------------------------------------------

void TNFSeR_ABRASFv2::LerIdentificacaoPrestador(TNo grupo)
{
    const TDODaXmlNode* id = Filho(grupo, QStringLiteral("IdentificacaoPrestador"));
    if (!id)
        id = grupo;
    TDadosPrestador& pr = FNFSe->Prestador;
    pr.Identificacao.SetCpfCnpj(CpfCnpjAlternativas(id, true));
    pr.Identificacao.InscricaoMunicipal = Texto(id, QStringLiteral("InscricaoMunicipal"));
    if (pr.RazaoSocial.isEmpty())
        pr.RazaoSocial = Nome(Texto(id, QStringLiteral("RazaoSocial")));
}

void TNFSeR_ABRASFv2::LerPrestador(TNo no)
{
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("Prestador")))
        LerIdentificacaoPrestador(g);
}

void TNFSeR_ABRASFv2::LerPrestadorServico(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("PrestadorServico"));
    if (!g)
        g = Filho(no, QStringLiteral("Prestador"));
    if (!g)
        return;
    TDadosPrestador& pr = FNFSe->Prestador;
    LerIdentificacaoPrestador(g);
    pr.RazaoSocial = Nome(Texto(g, QStringLiteral("RazaoSocial")));
    pr.NomeFantasia = Texto(g, QStringLiteral("NomeFantasia"));
    LerEnderecoPrestador(g, QStringLiteral("Endereco"));
    LerContato(g, pr.Contato);
}

void TNFSeR_ABRASFv2::LerContato(TNo no, TContato& contato)
{
    const TDODaXmlNode* c = Filho(no, QStringLiteral("Contato"));
    if (!c)
        return;
    contato.Telefone = Texto(c, QStringLiteral("Telefone"));
    contato.Email = Texto(c, QStringLiteral("Email"));
}

void TNFSeR_ABRASFv2::LerEndereco(TNo g, TEndereco& e, bool tomador)
{
    e.Logradouro = Texto(g, QStringLiteral("Endereco"));
    if (e.Logradouro.isEmpty())
        e.Logradouro = Texto(g, QStringLiteral("Logradouro"));
    e.Numero = Texto(g, QStringLiteral("Numero"));
    e.Complemento = Texto(g, QStringLiteral("Complemento"));
    e.Bairro = Texto(g, QStringLiteral("Bairro"));
    e.CodigoMunicipio = Texto(g, QStringLiteral("CodigoMunicipio"));
    e.UF = Texto(g, QStringLiteral("Uf"));
    if (!tomador)
        e.CodigoPais = Inteiro(g, QStringLiteral("CodigoPais"));
    e.CEP = Texto(g, QStringLiteral("Cep"));
    bool ok = false;
    const int codigo = e.CodigoMunicipio.toInt(&ok);
    QString uf, nome;
    ObterNomeMunicipioUF(ok ? codigo : 0, uf, nome);
    e.xMunicipio = nome;
    if (tomador)
        e.CodigoPais = LerCodigoPaisTomador(g);
    if (e.UF.isEmpty())
        e.UF = uf;
}

void TNFSeR_ABRASFv2::LerEnderecoPrestador(TNo no, const QString& grupo)
{
    if (const TDODaXmlNode* g = Filho(no, grupo))
        LerEndereco(g, FNFSe->Prestador.Endereco, false);
}

void TNFSeR_ABRASFv2::LerEnderecoTomador(TNo no)
{
    TEndereco& e = FNFSe->Tomador.Endereco;
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("Endereco")))
        LerEndereco(g, e, true);
    if (const TDODaXmlNode* x = Filho(no, QStringLiteral("EnderecoExterior"))) {
        const QString completo = Texto(x, QStringLiteral("EnderecoCompletoExterior"));
        if (!completo.isEmpty())
            e.Logradouro = completo;
        e.CodigoPais = Inteiro(x, QStringLiteral("CodigoPais"));
        if (e.CodigoPais > 0 && e.CodigoPais != 1058)
            e.UF = QStringLiteral("EX");
    }
}

void TNFSeR_ABRASFv2::LerTomadorServico(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("TomadorServico"));
    if (!g)
        g = Filho(no, QStringLiteral("Tomador"));
    if (!g)
        return;
    TDadosTomador& t = FNFSe->Tomador;
    t.RazaoSocial = Nome(Texto(g, QStringLiteral("RazaoSocial")));
    t.Identificacao.NIF = Texto(g, QStringLiteral("NifTomador"));
    LerIdentificacaoTomador(g);
    LerEnderecoTomador(g);
    LerContato(g, t.Contato);
}

void TNFSeR_ABRASFv2::LerIdentificacaoTomador(TNo g)
{
    const TDODaXmlNode* id = Filho(g, QStringLiteral("IdentificacaoTomador"));
    if (!id)
        return;
    TDadosTomador& t = FNFSe->Tomador;
    if (Filho(id, QStringLiteral("CpfCnpj")))
        t.Identificacao.SetCpfCnpj(CpfCnpjAlternativas(id, false));
    t.Identificacao.InscricaoMunicipal = Texto(id, QStringLiteral("InscricaoMunicipal"));
    t.Identificacao.InscricaoEstadual = Texto(id, QStringLiteral("InscricaoEstadual"));
    if (t.RazaoSocial.isEmpty())
        t.RazaoSocial = Nome(Texto(id, QStringLiteral("RazaoSocial")));
    LerEnderecoTomador(id);
    LerContato(id, t.Contato);
}

void TNFSeR_ABRASFv2::LerIntermediario(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("Intermediario"));
    if (!g)
        return;
    TDadosIntermediario& i = FNFSe->Intermediario;
    if (const TDODaXmlNode* id = Filho(g, QStringLiteral("IdentificacaoIntermediario"))) {
        i.Identificacao.SetCpfCnpj(CpfCnpjAlternativas(id, false));
        i.Identificacao.InscricaoMunicipal = Texto(id, QStringLiteral("InscricaoMunicipal"));
    }
    i.RazaoSocial = Texto(g, QStringLiteral("RazaoSocial"));
    i.CodigoMunicipio = Texto(g, QStringLiteral("CodigoMunicipio"));
}

void TNFSeR_ABRASFv2::LerConstrucaoCivil(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("ConstrucaoCivil"));
    if (!g)
        return;
    FNFSe->ConstrucaoCivil.CodigoObra = Texto(g, QStringLiteral("CodigoObra"));
    FNFSe->ConstrucaoCivil.Art = Texto(g, QStringLiteral("Art"));
}

// Service and values ------------------------------------------------------------------------------

void TNFSeR_ABRASFv2::LerListaServicos(TNo no)
{
    if (const TDODaXmlNode* g = Filho(no, QStringLiteral("ListaServicos")))
        LerServicos(g);
}

void TNFSeR_ABRASFv2::LerServicos(TNo g)
{
    TNFSe& n = *FNFSe;
    TDadosServico& s = n.Servico;
    IDODaNFSeXProvider& p = *FAOwner;
    bool ok = false;
    for (const TDODaXmlNode* x : g->Filhos().BuscarTodosNomeLocal(QStringLiteral("Servico"))) {
        TItemServicoCollectionItem* item = s.ItemServico.New();
        item->Quantidade = 1;
        if (const TDODaXmlNode* v = Filho(x, QStringLiteral("Valores"))) {
            item->ValorUnitario = Decimal(v, QStringLiteral("ValorServicos"));
            item->ValorDeducoes = Decimal(v, QStringLiteral("ValorDeducoes"));
            item->ValorIss = Decimal(v, QStringLiteral("ValorIss"));
            item->Aliquota = NormatizarAliquota(Decimal(v, QStringLiteral("Aliquota")));
            item->BaseCalculo = Decimal(v, QStringLiteral("BaseCalculo"));
            item->ValorTotal = item->ValorUnitario * item->Quantidade;
        }
        item->ItemListaServico = NormatizarItemListaServico(Texto(x, QStringLiteral("ItemListaServico")));
        item->CodigoCnae = Texto(x, QStringLiteral("CodigoCnae"));
        item->Descricao = Linhas(Texto(x, QStringLiteral("Discriminacao")));
        s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
        s.CodigoTributacaoMunicipio = Texto(x, QStringLiteral("CodigoTributacaoMunicipio"));
        s.CodigoServicoNacional = Texto(x, QStringLiteral("CodigoServicoNacional"));
        s.CodigoNBS = Texto(x, QStringLiteral("CodigoNbs"));
        s.CodigoMunicipio = Texto(x, QStringLiteral("CodigoMunicipio"));
        s.CodigoPais = Inteiro(x, QStringLiteral("CodigoPais"));
        s.ExigibilidadeISS = p.StrToExigibilidadeISS(ok, Texto(x, QStringLiteral("ExigibilidadeISS")));
        s.MunicipioIncidencia = Inteiro(x, QStringLiteral("MunicipioIncidencia"));
        s.NumeroProcesso = Texto(x, QStringLiteral("NumeroProcesso"));
        s.InfAdicional = Texto(x, QStringLiteral("InfAdicional"));
        s.Valores.IssRetido = p.StrToSituacaoTributaria(ok, Texto(x, QStringLiteral("IssRetido")));
        CompletarValores(false);
    }
}

void TNFSeR_ABRASFv2::LerServico(TNo no)
{
    const TDODaXmlNode* g = Filho(no, QStringLiteral("Servico"));
    if (!g)
        return;
    if (const TDODaXmlNode* d = Filho(g, QStringLiteral("tcDadosServico")))
        g = d;
    TDadosServico& s = FNFSe->Servico;
    IDODaNFSeXProvider& p = *FAOwner;
    bool ok = false;
    LerValores(g);
    QString item = Texto(g, QStringLiteral("ItemListaServico"));
    if (item.isEmpty())
        item = OnlyNumber(Texto(g, QStringLiteral("CodigoTributacaoMunicipio")));
    const QString responsavel = Texto(g, QStringLiteral("ResponsavelRetencao"));
    s.ResponsavelRetencao =
        responsavel.isEmpty() ? TnfseResponsavelRetencao::rtNenhum : p.StrToResponsavelRetencao(ok, responsavel);
    s.ItemListaServico = NormatizarItemListaServico(item);
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
    s.CodigoCnae = Texto(g, QStringLiteral("CodigoCnae"));
    s.CodigoTributacaoMunicipio = Texto(g, QStringLiteral("CodigoTributacaoMunicipio"));
    s.CodigoServicoNacional = Texto(g, QStringLiteral("CodigoServicoNacional"));
    s.CodigoNBS = Texto(g, QStringLiteral("CodigoNbs"));
    s.Discriminacao = Linhas(Texto(g, QStringLiteral("Discriminacao")));
    LerDiscriminacao(s.Discriminacao);
    s.CodigoMunicipio = Texto(g, QStringLiteral("CodigoMunicipio"));
    if (s.CodigoMunicipio.isEmpty())
        s.CodigoMunicipio = Texto(g, QStringLiteral("MunicipioPrestacaoServico"));
    s.MunicipioPrestacaoServico.clear();
    if (!s.CodigoMunicipio.isEmpty())
        s.MunicipioPrestacaoServico = MunicipioUF(s.CodigoMunicipio.toInt());
    s.CodigoPais = LerCodigoPaisServico(g);
    s.ExigibilidadeISS = p.StrToExigibilidadeISS(ok, Texto(g, QStringLiteral("ExigibilidadeISS")));
    s.IdentifNaoExigibilidade = Texto(g, QStringLiteral("IdentifNaoExigibilidade"));
    s.MunicipioIncidencia = Inteiro(g, QStringLiteral("MunicipioIncidencia"));
    s.xMunicipioIncidencia.clear();
    if (s.MunicipioIncidencia > 0)
        s.xMunicipioIncidencia = MunicipioUF(s.MunicipioIncidencia);
    s.NumeroProcesso = Texto(g, QStringLiteral("NumeroProcesso"));
    if (s.Valores.IssRetido == TnfseSituacaoTributaria::stNenhum)
        s.Valores.IssRetido = p.StrToSituacaoTributaria(ok, Texto(g, QStringLiteral("IssRetido")));
    CompletarValores(true);
    FNFSe->TipoRecolhimento = p.SituacaoTributariaDescricao(s.Valores.IssRetido);
}

void TNFSeR_ABRASFv2::LerValores(TNo servico)
{
    const TDODaXmlNode* g = Filho(servico, QStringLiteral("Valores"));
    if (!g)
        return;
    TValores& v = FNFSe->Servico.Valores;
    TValoresNfse& vn = FNFSe->ValoresNfse;
    IDODaNFSeXProvider& p = *FAOwner;
    bool ok = false;
    v.ValorServicos = Decimal(g, QStringLiteral("ValorServicos"));
    if (v.ValorServicos == 0)
        v.ValorServicos = v.ValorLiquidoNfse;
    v.ValorDeducoes = Decimal(g, QStringLiteral("ValorDeducoes"));
    const auto tributo = [&](double& aliquota, TnfseSimNao& retido, double& valor, const char* nome) {
        const QString n = QString::fromLatin1(nome);
        if (aliquota == 0) aliquota = Decimal(g, QStringLiteral("Aliquota") + n);
        retido = p.StrToSimNao(ok, Texto(g, QStringLiteral("Retido") + n));
        if (valor == 0) valor = Decimal(g, QStringLiteral("Valor") + n);
    };
    tributo(v.AliquotaPis, v.RetidoPis, v.ValorPis, "Pis");
    tributo(v.AliquotaCofins, v.RetidoCofins, v.ValorCofins, "Cofins");
    tributo(v.AliquotaInss, v.RetidoInss, v.ValorInss, "Inss");
    tributo(v.AliquotaIr, v.RetidoIr, v.ValorIr, "Ir");
    tributo(v.AliquotaCsll, v.RetidoCsll, v.ValorCsll, "Csll");
    if (v.ValorIss == 0)
        v.ValorIss = Decimal(g, QStringLiteral("ValorIss"));
    tributo(v.AliquotaCpp, v.RetidoCpp, v.ValorCpp, "Cpp");
    v.OutrasRetencoes = Decimal(g, QStringLiteral("OutrasRetencoes"));
    v.ValorTotalTributos = Decimal(g, QStringLiteral("ValorTotTributos"));
    if (vn.BaseCalculo == 0) {
        v.BaseCalculo = Decimal(g, QStringLiteral("BaseCalculo"));
        vn.BaseCalculo = v.BaseCalculo;
    }
    if (vn.ValorIss == 0)
        vn.ValorIss = v.ValorIss;
    if (v.Aliquota == 0)
        v.Aliquota = Decimal(g, QStringLiteral("Aliquota"));
    v.Aliquota = NormatizarAliquota(v.Aliquota);
    if (vn.ValorLiquidoNfse == 0) {
        v.ValorLiquidoNfse = Decimal(g, QStringLiteral("ValorLiquidoNfse"));
        vn.ValorLiquidoNfse = v.ValorLiquidoNfse;
    }
    v.DescontoCondicionado = Decimal(g, QStringLiteral("DescontoCondicionado"));
    v.DescontoIncondicionado = Decimal(g, QStringLiteral("DescontoIncondicionado"));
    if (v.IssRetido == TnfseSituacaoTributaria::stNenhum)
        v.IssRetido = p.StrToSituacaoTributaria(ok, Texto(g, QStringLiteral("IssRetido")));
    if (v.ValorTaxaTurismo == 0)
        v.ValorTaxaTurismo = Decimal(g, QStringLiteral("ValorTTS"));
}

void TNFSeR_ABRASFv2::CompletarValores(bool comTaxaTurismo)
{
    TValores& v = FNFSe->Servico.Valores;
    if (v.IssRetido == TnfseSituacaoTributaria::stRetencao) {
        v.ValorIssRetido = v.ValorIss;
        v.ValorIss = 0;
    } else {
        v.ValorIssRetido = 0;
    }
    v.RetencoesFederais = v.ValorCofins + v.ValorPis + v.ValorInss + v.ValorIr + v.ValorCsll + v.ValorCpp;
    const double liquido = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                           v.DescontoIncondicionado - v.DescontoCondicionado;
    if (v.ValorLiquidoNfse == 0 || v.ValorLiquidoNfse > liquido)
        v.ValorLiquidoNfse = liquido;
    v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
    if (comTaxaTurismo)
        v.ValorTotalNotaFiscal += v.ValorTaxaTurismo;
}

// INI form ----------------------------------------------------------------------------------------

namespace {

QString Str(const platform::TCustomIniFile& ini, const char* secao, const char* chave, const QString& padrao = {})
{
    return ini.ReadString(QString::fromLatin1(secao), QString::fromLatin1(chave), padrao);
}

double Dec(const platform::TCustomIniFile& ini, const char* secao, const char* chave)
{
    QString t = Str(ini, secao, chave).trimmed();
    bool ok = false;
    const double v = t.replace(u',', u'.').toDouble(&ok);
    return ok ? v : 0;
}

int Int(const platform::TCustomIniFile& ini, const char* secao, const char* chave)
{
    return ini.ReadInteger(QString::fromLatin1(secao), QString::fromLatin1(chave), 0);
}

QDateTime DataHoraIni(const platform::TCustomIniFile& ini, const char* secao, const char* chave)
{
    return ini.ReadDateTime(QString::fromLatin1(secao), QString::fromLatin1(chave), QDateTime());
}

bool Existe(const platform::TCustomIniFile& ini, const char* secao)
{
    return ini.SectionExists(QString::fromLatin1(secao));
}

} // namespace

QString TNFSeR_ABRASFv2::IniTexto(const TIni& ini, const QString& secao, const char* chave, const QString& padrao)
{
    return ini.ReadString(secao, QString::fromLatin1(chave), padrao);
}

double TNFSeR_ABRASFv2::IniDecimal(const TIni& ini, const QString& secao, const char* chave)
{
    return Dec(ini, secao.toLatin1().constData(), chave);
}

bool TNFSeR_ABRASFv2::LerIni()
{
    if (FAOwner)
        QuebraDeLinha = FAOwner->GetConfigGeral().QuebraLinha;
    QString texto = Arquivo;
    if (!(texto.contains(u'[') && texto.contains(u']') && texto.contains(u'='))) {
        const QFileInfo info(texto);
        if (texto.trimmed().isEmpty() || texto.contains(u'\n'))
            throw EDODaNFSeException(QStringLiteral("String INI informada não é válida."));
        if (!info.isFile())
            throw EDODaNFSeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(texto));
        // An INI document is small; a huge file is refused before it is read.
        if (info.size() > kTamanhoMaximoIni)
            throw EDODaNFSeException(QStringLiteral("Arquivo: %1 excede o tamanho máximo.").arg(texto));
        QFile f(texto);
        if (!f.open(QIODevice::ReadOnly))
            throw EDODaNFSeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(texto));
        texto = QString::fromUtf8(f.readAll());
    } else if (texto.size() > kTamanhoMaximoIni) {
        throw EDODaNFSeException(QStringLiteral("String INI informada não é válida."));
    }
    platform::TMemIniFile ini(texto);
    LerIniIdentificacaoNFSe(ini);
    LerIniIdentificacaoRps(ini);
    LerIniRpsSubstituido(ini);
    LerIniNFSeSubstituicao(ini);
    LerIniNFSeCancelamento(ini);
    LerIniPrestador(ini);
    LerIniTomador(ini);
    LerIniIntermediario(ini);
    LerIniSecaoExtra1(ini);
    LerIniConstrucaoCivil(ini);
    LerIniServico(ini);
    LerIniListaItens(ini);
    LerIniSecaoExtra2(ini);
    LerIniQuartos(ini);
    LerIniSecaoExtra3(ini);
    LerIniSecaoExtra4(ini);
    LerIniSecaoExtra5(ini);
    LerIniItens(ini);
    LerIniItensValores(ini);
    LerIniComercioExterior(ini);
    LerIniSecaoExtra6(ini);
    LerIniEvento(ini);
    LerIniSecaoExtra7(ini);
    LerIniSecaoExtra8(ini);
    LerIniValores(ini);
    LerIniSecaoExtra9(ini);
    LerIniSecaoExtra10(ini);
    LerIniOrgaoGerador(ini);
    LerIniSecaoExtra11(ini);
    bool ok = false;
    TValores& v = FNFSe->Servico.Valores;
    if (Existe(ini, "tribFederal")) {
        v.tribFed.CST = StrToCST(ok, Str(ini, "tribFederal", "CST"));
        v.tribFed.tpRetPisCofins = StrTotpRetPisCofins(ok, Str(ini, "tribFederal", "tpRetPisCofins"));
        v.tpRetPisCofins = v.tribFed.tpRetPisCofins;
    }
    if (Existe(ini, "tribMun"))
        v.tribMun.tpImunidade = StrTotpImunidade(ok, Str(ini, "tribMun", "tpImunidade"));
    return true;
}

void TNFSeR_ABRASFv2::LerIniIdentificacaoNFSe(const TIni& ini)
{
    const char* s = "IdentificacaoNFSe";
    if (!Existe(ini, s))
        return;
    TNFSe& n = *FNFSe;
    if (Str(ini, s, "TipoXML") != QLatin1String("NFSE")) {
        tpXML = n.tpXML = TtpXML::txmlRPS;
        return;
    }
    tpXML = n.tpXML = TtpXML::txmlNFSe;
    n.Numero = Str(ini, s, "Numero");
    bool ok = false;
    n.SituacaoNfse = StrToStatusNFSe(ok, Str(ini, s, "StatusNFSe"));
    n.CodigoVerificacao = Str(ini, s, "CodigoVerificacao");
    n.infNFSe.ID = Str(ini, s, "ID", n.infNFSe.ID);
    n.NfseSubstituida = Str(ini, s, "NfseSubstituida");
    n.NfseSubstituidora = Str(ini, s, "NfseSubstituidora");
    n.ValorCredito = Dec(ini, s, "ValorCredito");
    n.Link = Str(ini, s, "Link", n.Link);
}

void TNFSeR_ABRASFv2::LerIniIdentificacaoRps(const TIni& ini)
{
    const char* s = "IdentificacaoRps";
    TNFSe& n = *FNFSe;
    IDODaNFSeXProvider& p = *FAOwner;
    bool ok = false;
    n.IdentificacaoRps.Numero = Str(ini, s, "Numero");
    n.IdentificacaoRps.Serie = Str(ini, s, "Serie");
    n.IdentificacaoRps.Tipo = p.StrToTipoRPS(ok, Str(ini, s, "Tipo"));
    n.DataEmissao = DataHoraIni(ini, s, "DataEmissao");
    n.DataEmissaoRps = DataHoraIni(ini, s, "DataEmissaoRps");
    n.StatusRps = p.StrToStatusRPS(ok, Str(ini, s, "Status"));
    n.Competencia = DataHoraIni(ini, s, "Competencia");
    const QString natureza = Str(ini, s, "NaturezaOperacao");
    n.NaturezaOperacao = natureza.isEmpty() ? TnfseNaturezaOperacao::noNenhum : StrToNaturezaOperacao(natureza);
    n.PercentualCargaTributaria = Dec(ini, s, "PercentualCargaTributaria");
    n.ValorCargaTributaria = Dec(ini, s, "ValorCargaTributaria");
    n.PercentualCargaTributariaMunicipal = Dec(ini, s, "PercentualCargaTributariaMunicipal");
    n.ValorCargaTributariaMunicipal = Dec(ini, s, "ValorCargaTributariaMunicipal");
    n.PercentualCargaTributariaEstadual = Dec(ini, s, "PercentualCargaTributariaEstadual");
    n.ValorCargaTributariaEstadual = Dec(ini, s, "ValorCargaTributariaEstadual");
    n.OutrasInformacoes = Linhas(Str(ini, s, "OutrasInformacoes"));
    n.InformacoesComplementares = Str(ini, s, "InformacoesComplementares");
    n.TipoNota = Int(ini, s, "TipoNota");
    n.SiglaUF = Str(ini, s, "SiglaUF");
    n.EspecieDocumento = Int(ini, s, "EspecieDocumento");
    n.SerieTalonario = Int(ini, s, "SerieTalonario");
    n.FormaPagamento = Int(ini, s, "FormaPagamento");
    n.NumeroParcelas = Int(ini, s, "NumeroParcelas");
    const QString pagamento = Str(ini, s, "DataPagamento");
    if (!pagamento.isEmpty())
        n.DataPagamento = QDateTime::fromString(pagamento, Qt::ISODate);
}

void TNFSeR_ABRASFv2::LerIniRpsSubstituido(const TIni& ini)
{
    const char* s = "RpsSubstituido";
    if (!Existe(ini, s))
        return;
    bool ok = false;
    FNFSe->RpsSubstituido.Numero = Str(ini, s, "Numero");
    FNFSe->RpsSubstituido.Serie = Str(ini, s, "Serie");
    FNFSe->RpsSubstituido.Tipo = FAOwner->StrToTipoRPS(ok, Str(ini, s, "Tipo"));
}

void TNFSeR_ABRASFv2::LerIniNFSeCancelamento(const TIni& ini)
{
    const char* s = "NFSeCancelamento";
    if (!Existe(ini, s))
        return;
    TConfirmacaoCancelamento& c = FNFSe->NfseCancelamento;
    c.Pedido.IdentificacaoNfse.NumeroNFSe = Str(ini, s, "NumeroNFSe");
    c.Pedido.IdentificacaoNfse.CNPJ = Str(ini, s, "CNPJ");
    c.Pedido.IdentificacaoNfse.InscricaoMunicipal = Str(ini, s, "InscricaoMunicipal");
    c.Pedido.IdentificacaoNfse.CodigoMunicipio = Str(ini, s, "CodigoMunicipio");
    c.Pedido.CodCancel = Str(ini, s, "CodCancel");
    c.DataHora = DataHoraIni(ini, s, "DataHora");
}

void TNFSeR_ABRASFv2::LerIniPrestador(const TIni& ini)
{
    const char* s = "Prestador";
    if (!Existe(ini, s))
        return;
    TNFSe& n = *FNFSe;
    bool ok = false;
    n.Prestador.Identificacao.SetCpfCnpj(Str(ini, s, "CNPJ"));
    n.Prestador.Identificacao.InscricaoMunicipal = Str(ini, s, "InscricaoMunicipal");
    n.Prestador.RazaoSocial = Str(ini, s, "RazaoSocial");
    n.RegimeEspecialTributacao = FAOwner->StrToRegimeEspecialTributacao(ok, Str(ini, s, "Regime"));
    n.OptanteSimplesNacional = FAOwner->StrToSimNao(ok, Str(ini, s, "OptanteSN"));
    n.IncentivadorCultural = FAOwner->StrToSimNao(ok, Str(ini, s, "IncentivadorCultural"));
}

void TNFSeR_ABRASFv2::LerIniTomador(const TIni& ini)
{
    const char* s = "Tomador";
    if (!Existe(ini, s))
        return;
    TDadosTomador& t = FNFSe->Tomador;
    bool ok = false;
    t.Identificacao.SetCpfCnpj(Str(ini, s, "CNPJCPF"));
    t.Identificacao.InscricaoMunicipal = Str(ini, s, "InscricaoMunicipal");
    t.Identificacao.InscricaoEstadual = Str(ini, s, "InscricaoEstadual");
    t.Identificacao.NIF = Str(ini, s, "NIF");
    t.RazaoSocial = Str(ini, s, "RazaoSocial");
    t.Endereco.TipoLogradouro = Str(ini, s, "TipoLogradouro");
    t.Endereco.Logradouro = Str(ini, s, "Logradouro");
    t.Endereco.Numero = Str(ini, s, "Numero");
    t.Endereco.Complemento = Str(ini, s, "Complemento");
    t.Endereco.Bairro = Str(ini, s, "Bairro");
    t.Endereco.CodigoMunicipio = Str(ini, s, "CodigoMunicipio");
    t.Endereco.xMunicipio = Str(ini, s, "xMunicipio");
    t.Endereco.UF = Str(ini, s, "UF");
    t.Endereco.CEP = Str(ini, s, "CEP");
    t.Endereco.CodigoPais = Int(ini, s, "CodigoPais");
    t.Contato.DDD = Str(ini, s, "DDD");
    t.Contato.TipoTelefone = Str(ini, s, "TipoTelefone");
    t.Contato.Telefone = Str(ini, s, "Telefone");
    t.Contato.Email = Str(ini, s, "Email");
    t.AtualizaTomador = FAOwner->StrToSimNao(ok, Str(ini, s, "AtualizaTomador", QStringLiteral("1")));
    t.TomadorExterior = FAOwner->StrToSimNao(ok, Str(ini, s, "TomadorExterior", QStringLiteral("2")));
    t.TomadorSubstitutoTributario =
        FAOwner->StrToSimNao(ok, Str(ini, s, "TomadorSubstitutoTributario", QStringLiteral("2")));
}

void TNFSeR_ABRASFv2::LerIniIntermediario(const TIni& ini)
{
    const char* s = "Intermediario";
    if (!Existe(ini, s))
        return;
    TDadosIntermediario& i = FNFSe->Intermediario;
    i.Identificacao.SetCpfCnpj(Str(ini, s, "CNPJCPF"));
    i.Identificacao.InscricaoMunicipal = Str(ini, s, "InscricaoMunicipal");
    i.RazaoSocial = Str(ini, s, "RazaoSocial");
    i.CodigoMunicipio = Str(ini, s, "CodigoMunicipio");
}

void TNFSeR_ABRASFv2::LerIniConstrucaoCivil(const TIni& ini)
{
    const char* s = "ConstrucaoCivil";
    if (!Existe(ini, s))
        return;
    FNFSe->ConstrucaoCivil.CodigoObra = Str(ini, s, "CodigoObra");
    FNFSe->ConstrucaoCivil.Art = Str(ini, s, "Art");
}

namespace {

// Line breaks of an INI text turned into the provider's marker (nothing to do for a single LF).
QString MarcarQuebras(const QString& texto, const QString& quebra)
{
    if (quebra == QLatin1String("\n"))
        return texto;
    return ChangeLineBreak(texto, quebra);
}

} // namespace

void TNFSeR_ABRASFv2::LerIniServico(const TIni& ini)
{
    const char* s = "Servico";
    if (!Existe(ini, s))
        return;
    TDadosServico& sv = FNFSe->Servico;
    bool ok = false;
    sv.ResponsavelRetencao = FAOwner->StrToResponsavelRetencao(ok, Str(ini, s, "ResponsavelRetencao"));
    sv.ItemListaServico = Str(ini, s, "ItemListaServico");
    sv.xItemListaServico = Str(ini, s, "xItemListaServico");
    sv.CodigoCnae = Str(ini, s, "CodigoCnae");
    sv.CodigoTributacaoMunicipio = Str(ini, s, "CodigoTributacaoMunicipio");
    sv.CodigoServicoNacional = Str(ini, s, "CodigoServicoNacional");
    sv.CodigoTributacaoNacional = Str(ini, s, "CodigoTributacaoNacional");
    sv.Discriminacao = MarcarQuebras(Str(ini, s, "Discriminacao"), QuebraDeLinha);
    sv.CodigoMunicipio = Str(ini, s, "CodigoMunicipio");
    sv.CodigoNBS = Str(ini, s, "CodigoNBS");
    sv.CodigoPais = Int(ini, s, "CodigoPais");
    sv.ExigibilidadeISS = FAOwner->StrToExigibilidadeISS(ok, Str(ini, s, "ExigibilidadeISS", QStringLiteral("1")));
    sv.MunicipioIncidencia = Int(ini, s, "MunicipioIncidencia");
    sv.xMunicipioIncidencia = Str(ini, s, "xMunicipioIncidencia");
    sv.NumeroProcesso = Str(ini, s, "NumeroProcesso");
    sv.InfAdicional = Str(ini, s, "InfAdicional");
    sv.MunicipioPrestacaoServico = Str(ini, s, "MunicipioPrestacaoServico");
    sv.CodigoMunicipioLocalPrestacao = sv.CodigoMunicipio.toInt();
    sv.ValorTotalRecebido = Dec(ini, s, "ValorTotalRecebido");
    sv.cClassTrib = Str(ini, s, "CClassTribReg", Str(ini, s, "cClassTrib"));
    sv.INDOP = Str(ini, s, "CIndOp");
}

QString TNFSeR_ABRASFv2::IniQuebras(const QString& texto) const
{
    return MarcarQuebras(texto, QuebraDeLinha);
}

void TNFSeR_ABRASFv2::LerIniItens(const TIni& ini)
{
    for (int i = 1; i <= 999; ++i) {
        const QByteArray s = "Itens" + QByteArray::number(i).rightJustified(3, '0');
        if (!Existe(ini, s.constData()))
            break;
        TItemServicoCollectionItem* item = FNFSe->Servico.ItemServico.New();
        item->Descricao = MarcarQuebras(Str(ini, s.constData(), "Descricao"), QuebraDeLinha);
        item->ItemListaServico = Str(ini, s.constData(), "ItemListaServico");
        item->xItemListaServico = Str(ini, s.constData(), "xItemListaServico");
        item->Quantidade = Dec(ini, s.constData(), "Quantidade");
        item->ValorUnitario = Dec(ini, s.constData(), "ValorUnitario");
        item->ValorIss = Dec(ini, s.constData(), "ValorIss");
        item->Aliquota = Dec(ini, s.constData(), "Aliquota");
        item->BaseCalculo = Dec(ini, s.constData(), "BaseCalculo");
        item->ValorTotal = Dec(ini, s.constData(), "ValorTotal");
        LerIniItemExtra(ini, *item, i - 1);
        LerIniItemIndice(ini, i - 1);
    }
}

void TNFSeR_ABRASFv2::LerIniValores(const TIni& ini)
{
    const char* s = "Valores";
    if (!Existe(ini, s))
        return;
    TValores& v = FNFSe->Servico.Valores;
    bool ok = false;
    v.BaseCalculo = Dec(ini, s, "BaseCalculo");
    v.IrrfIndenizacao = Dec(ini, s, "IrrfIndenizacao");
    v.ValorServicos = Dec(ini, s, "ValorServicos");
    v.ValorDeducoes = Dec(ini, s, "ValorDeducoes");
    const auto tributo = [&](double& aliquota, TnfseSimNao& retido, double& valor, const QString& nome) {
        aliquota = Dec(ini, s, ("Aliquota" + nome).toLatin1().constData());
        retido = FAOwner->StrToSimNao(ok, Str(ini, s, ("Retido" + nome).toLatin1().constData()));
        valor = Dec(ini, s, ("Valor" + nome).toLatin1().constData());
    };
    tributo(v.AliquotaPis, v.RetidoPis, v.ValorPis, QStringLiteral("Pis"));
    tributo(v.AliquotaCofins, v.RetidoCofins, v.ValorCofins, QStringLiteral("Cofins"));
    tributo(v.AliquotaInss, v.RetidoInss, v.ValorInss, QStringLiteral("Inss"));
    tributo(v.AliquotaIr, v.RetidoIr, v.ValorIr, QStringLiteral("Ir"));
    tributo(v.AliquotaCsll, v.RetidoCsll, v.ValorCsll, QStringLiteral("Csll"));
    tributo(v.AliquotaCpp, v.RetidoCpp, v.ValorCpp, QStringLiteral("Cpp"));
    v.OutrasRetencoes = Dec(ini, s, "OutrasRetencoes");
    v.ValorTotalTributos = Dec(ini, s, "ValorTotalTributos");
    v.ValorIss = Dec(ini, s, "ValorIss");
    v.ValorTaxaTurismo = Dec(ini, s, "ValorTaxaTurismo");
    v.QuantDiarias = Dec(ini, s, "QtdeDiaria");
    v.Aliquota = Dec(ini, s, "Aliquota");
    v.DescontoIncondicionado = Dec(ini, s, "DescontoIncondicionado");
    v.DescontoCondicionado = Dec(ini, s, "DescontoCondicionado");
    v.IssRetido = FAOwner->StrToSituacaoTributaria(ok, Str(ini, s, "ISSRetido"));
}

void TNFSeR_ABRASFv2::LerIniOrgaoGerador(const TIni& ini)
{
    const char* s = "OrgaoGerador";
    if (!Existe(ini, s))
        return;
    FNFSe->OrgaoGerador.CodigoMunicipio = Str(ini, s, "CodigoMunicipio");
    FNFSe->OrgaoGerador.UF = Str(ini, s, "UF");
}

} // namespace doda
