#include "doda/nfse/DODaNFSeXClass.h"

#include "doda/common/DODaUtil.h"
#include "platform/base/FormatSettings.h"

namespace doda {

void TNFSe::Clear()
{
    SituacaoNfse = TStatusNFSe::snNormal;
    NomeArq.clear();
    IdentificacaoRps.Tipo = TTipoRPS::trRPS;
    DataEmissao = QDateTime();
    NaturezaOperacao = TnfseNaturezaOperacao::no1;
    RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
    OptanteSimplesNacional = TnfseSimNao::snNao;
    OptanteMEISimei = TnfseSimNao::snNao;
    LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;
    IncentivadorCultural = TnfseSimNao::snNao;
    StatusRps = TStatusRPS::srNormal;
    RpsSubstituido.Numero.clear();
    RpsSubstituido.Serie.clear();
    RpsSubstituido.Tipo = TTipoRPS::trRPS;
    Servico.ItemServico.Clear();
    Servico.Deducao.Clear();
    Quartos.Clear();
    CondicaoPagamento.Parcelas.Clear();
    Numero.clear();
    CodigoVerificacao.clear();
    Competencia = QDateTime();
    NfseSubstituida.clear();
    OutrasInformacoes.clear();
    InformacoesComplementares.clear();
    ValorCredito = 0;
    NfseCancelamento.DataHora = QDateTime();
    NfseSubstituidora.clear();
    TipoEmissao = TTipoEmissao::teNormalNFSe;
    EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
    ModeloNFSe.clear();
    Canhoto = TnfseCanhoto::tcNenhum;
    Despesa.Clear();
    email.Clear();
    Genericos.Clear();
    verAplic.clear();
    OptanteSN = TOptanteSN::osnNaoOptante;
    RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
}

namespace {

QString ComMascara(const QString& doc)
{
    const QString d = OnlyCPFCNPJAlphaNum(doc);
    if (d.size() == 11)
        return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    if (d.size() == 14)
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    return doc;
}

QString LetrasDigitosMinusculos(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            r += QChar(u + 32);
        else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            r += c;
    }
    return r;
}

} // namespace

QString TNFSe::LinkNFSe(const TLinkNFSeParam* param) const
{
    if (!param)
        return {};
    TLinkNFSeParam p = *param;
    if (p.CodVerif.isEmpty()) p.CodVerif = CodigoVerificacao;
    if (p.NumNFSe.isEmpty()) p.NumNFSe = Numero;
    if (p.ChaveAcesso.isEmpty()) p.ChaveAcesso = ChaveAcesso;
    if (p.ValorServico.isEmpty()) p.ValorServico = platform::FloatToStr(Servico.Valores.ValorLiquidoNfse);
    if (p.Cnpj.isEmpty()) p.Cnpj = Prestador.Identificacao.CpfCnpj();
    if (p.InscMun.isEmpty()) p.InscMun = Prestador.Identificacao.InscricaoMunicipal;
    if (p.ID.isEmpty()) p.ID = infNFSe.ID;

    QString texto = p.Ambiente != 0 ? p.HomLinkURL : p.ProLinkURL;
    texto.replace(QStringLiteral("%CodVerif%"), p.CodVerif);
    texto.replace(QStringLiteral("%CodVerifSoAlfanum%"), OnlyAlphaNum(p.CodVerif));
    texto.replace(QStringLiteral("%NumeroNFSe%"), p.NumNFSe);
    texto.replace(QStringLiteral("%ChaveAcesso%"), p.ChaveAcesso);
    texto.replace(QStringLiteral("%ValorServico%"), p.ValorServico);
    texto.replace(QStringLiteral("%Cnpj%"), p.Cnpj);
    texto.replace(QStringLiteral("%CnpjComMascara%"), ComMascara(p.Cnpj));
    texto.replace(QStringLiteral("%InscMunic%"), p.InscMun);
    texto.replace(QStringLiteral("%xMunicipio%"), LetrasDigitosMinusculos(p.xMunicipio));
    texto.replace(QStringLiteral("%ID%"), p.ID);

    const QString marca = QStringLiteral("%DataEmissao:");
    const qsizetype inicio = texto.indexOf(marca);
    if (inicio >= 0) {
        const qsizetype fim = texto.indexOf(u'%', inicio + marca.size());
        if (fim >= 0) {
            const QString marcador = texto.mid(inicio, fim - inicio + 1);
            const QString formato = texto.mid(inicio + marca.size(), fim - inicio - marca.size());
            texto.replace(marcador, platform::FormatDateTime(formato, DataEmissao));
        }
    }
    return texto;
}

} // namespace doda
