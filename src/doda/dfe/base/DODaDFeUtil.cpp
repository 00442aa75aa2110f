#include "doda/dfe/base/DODaDFeUtil.h"

#include "doda/common/DODaException.h"
#include "doda/common/DODaValidador.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

namespace doda {

namespace {

const QString kCodigosUF =
    QStringLiteral(".12.27.16.13.29.23.53.32.52.21.51.50.31.15.25.41.26.22.33.24.43.11.14.42.35.28.17.90.91.");
const QString kSiglasUF =
    QStringLiteral(".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.EX.");
const QString kMunicipiosExcecao =
    QStringLiteral("|2201919|2202251|2201988|2611533|3117836|3152131|4305871|5203939|5203962|");
const QString kItensListaServico = QStringLiteral(
    "|101|102|103|104|105|106|107|108|201|302|303||304|305|401|402|403|404|405|406|407|408|409||410|411|412|413|414|"
    "415|416|417|418|419|420||421|422|423|501|502|503|504|505|506|507|508||509|601|602|603|604|605|701|702|703|704|"
    "705||706|707|708|709|710|711|712|713|716|717|718||719|720|721|722|801|802|901|902|903||1001|1002|1003|1004|1005|"
    "1006|1007|1008|1009|1010|1101||1102|1103|1104|1201|1202|1203|1204|1205|1206|1207|1208||1209|1210|1211|1212|1213|"
    "1214|1215|1216|1217|1302|1303||1304|1305|1401|1402|1403|1404|1405|1406|1407|1408|1409||1410|1411|1412|1413|1501|"
    "1502|1503|1504|1505|1506|1507||1508|1509|1510|1511|1512|1513|1514|1515|1516|1517|1518||1601|1701|1702|1703|1704|"
    "1705|1706|1708|1709|1710|1711||1712|1713|1714|1715|1716|1717|1718|1719|1720|1721|1722||1723|1724|1801|1901|2001|"
    "2002|2003|2101|2201|2301|2401||2501|2502|2503|2504|2601|2701|2801|2901|3001|3101|3201||3301|3401|3501|3601|3701|"
    "3801|3901|4001|");
const QString kPaisesExcecao = QStringLiteral(
    "|9946|0132|7560|0175|0230|0370|0400|0418|0434|0477|0531|0590|0639|0647|0655|0698|0728|0736|0779|0809|9950|0817|"
    "0833|0850|0876|0884|2291|0906|0973|0990|0981|1015|1058|1082|1112|0310|1155|1198|1279|1457|1414|1490|1511|1546|"
    "1376|1538|7889|1589|1600|1635|5118|7412|1651|1694|1732|1775|8885|1830|1872|1902|1937|1961|1988|1953|1996|2003|"
    "2321|7838|2356|2402|6874|2445|2399|2437|2470|2461|2453|2496|2518|7544|2534|2550|2593|8702|2674|2712|1619|2755|"
    "2810|2852|2895|2917|2933|2976|3018|3050|3093|3131|3174|1504|3379|3255|3298|3344|3310|3417|3450|3514|3557|3573|"
    "3611|3654|3727|3697|3751|3794|3832|3867|3913|3999|1508|3964|4030|4111|4200|4235|4260|4278|4316|4340|4383|4405|"
    "4421|4456|4472|4499|4502|4525|4553|4588|4618|4642|4677|3595|4723|4740|4766|4774|4855|4880|4885|4936|0930|4995|"
    "4901|5053|4944|4952|4979|4985|5010|5070|5088|5177|5215|5258|5282|5312|5355|5380|5428|5487|5568|9970|5665|5738|"
    "5754|5780|5800|5452|5762|5860|5894|5932|5991|6033|6114|6076|9903|6238|6254|6289|6408|6475|6602|6700|6750|6769|"
    "6858|6781|6777|6904|6912|6971|7102|7153|6955|6980|6998|0699|7005|7200|7056|7285|7358|7370|7315|7447|7480|7501|"
    "7595|7600|7641|7676|7706|7722|7765|7803|7919|7820|7951|8001|8109|8052|8150|8206|8230|8249|8273|8281|8311|8338|"
    "8451|8478|5517|8486|8508|8583|8630|8664|8737|8907|6653|8958|");

constexpr int kProibidos8[] = {0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
                               77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
                               56789012, 67890123, 78901234, 89012345, 90123456, 1234567};
constexpr int kProibidos7[] = {0,       1111111, 2222222, 3333333, 4444444, 5555555, 6666666,
                               7777777, 8888888, 9999999, 1234567, 2345678, 3456789, 4567890,
                               5678901, 6789012, 7890123, 8901234, 9012345, 123456};

const QString kPesosChave = QStringLiteral("4329876543298765432987654329876543298765432");

const QString kDFeUtilNsDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

// Integer of a piece of text, 0 when it is not a number.
int DFeUtilInteiro(const QString& t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? v : 0;
}

// Municipality check digit of the first six digits (weights 1 2 1 2 1 2).
int DigitoMunicipio(const QString& seis)
{
    static const QString pesos = QStringLiteral("1212120");
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        const int p = (seis.at(i).unicode() - u'0') * (pesos.at(i).unicode() - u'0');
        soma += p < 10 ? p : p / 10 + p % 10;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// The first six characters are digits, a valid UF and not "0000" at 3-6.
bool InicioMunicipioValido(const QString& codigo)
{
    if (codigo.size() < 6)
        return false;
    const QString seis = codigo.left(6);
    if (OnlyNumber(seis) != seis)
        return false;
    return CodigoUFValido(seis.left(2).toInt()) && seis.mid(2, 4) != u"0000";
}

int AnoCorrente2()
{
    return QDate::currentDate().year() % 100;
}

QString Base64Sha1(const QByteArray& dados)
{
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toBase64());
}

} // namespace

// Access key ----------------------------------------------------------------------------------

int GerarCodigoNumerico(int numeroDoDocumento, int tamanho)
{
    if (tamanho < 1)
        tamanho = 1;
    if (tamanho > 9)
        tamanho = 9;
    int limite = 0;
    for (int i = 0; i < tamanho; ++i)
        limite = limite * 10 + 9;
    for (;;) {
        const int codigo = limite > 0 ? int(QRandomGenerator::global()->bounded(limite)) : 0;
        if (codigo == numeroDoDocumento)
            continue;
        bool proibido = false;
        if (tamanho == 8)
            for (int p : kProibidos8)
                proibido = proibido || p == codigo;
        else if (tamanho == 7)
            for (int p : kProibidos7)
                proibido = proibido || p == codigo;
        if (!proibido)
            return codigo;
    }
}

QString MontarChaveAcesso(int AUF, const QDateTime& ADataEmissao, const QString& ACNPJ, int AModelo,
                          int ASerie, int ANumero, int ATipoEmissao, int ACodigo, int ADigitoSite)
{
    int codigo = ACodigo;
    if (codigo == -1)
        codigo = 0;
    if (codigo == 0)
        codigo = GerarCodigoNumerico(ANumero, 8);
    if (codigo < -1)
        codigo = 0;

    const QDateTime local = DataHoraNoFusoDaUF(ADataEmissao, AUF);
    QString chave = Poem_Zeros(AUF, 2) + local.toString(QStringLiteral("yyMM"));
    QString documento = OnlyAlphaNum(ACNPJ);
    documento = documento.size() >= 14 ? documento.left(14) : QString(14 - documento.size(), u'0') + documento;
    chave += documento + Poem_Zeros(AModelo, 2) + Poem_Zeros(ASerie, 3) + Poem_Zeros(ANumero, 9)
             + Poem_Zeros(ATipoEmissao, 1);
    if (ADigitoSite == -1)
        chave += Poem_Zeros(codigo, 8);
    else
        chave += Poem_Zeros(ADigitoSite, 1) + Poem_Zeros(codigo, 7);
    return chave + QString::number(Modulo11(chave, 2, 9));
}

bool DigitoVerificadorChave(int& digito, const QString& chave)
{
    digito = 0;
    const QString c = ChaveSemPrefixo(chave).toUpper();
    if (c.size() != 43)
        return false;
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += (c.at(i).unicode() - u'0') * (kPesosChave.at(i).unicode() - u'0');
    const int r = soma % 11;
    digito = r < 2 ? 0 : 11 - r;
    return true;
}

int DigitoVerificadorChave(const QString& chave)
{
    int d = 0;
    return DigitoVerificadorChave(d, chave) ? d : -1;
}

bool ChaveAcessoValida(const QString& chave)
{
    try {
        const QString c = ChaveSemPrefixo(chave);
        if (c.size() != 44)
            return false;
        int dv = 0;
        if (!DigitoVerificadorChave(dv, c.left(43)) || c.right(1) != QString::number(dv))
            return false;
        if (!CodigoUFValido(DFeUtilInteiro(c.left(2))) || !AAMMValido(c.mid(2, 4)))
            return false;
        const QString doc = CNPJCPFDaChave(c);
        return doc.size() == 11 ? CPFValido(doc) : CNPJValido(doc);
    } catch (...) {
        return false;
    }
}

namespace {
// Only "0" to "9": keys are ASCII, and other scripts' digits would not count as their values.
bool EhDigitoAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString ChaveSemPrefixo(const QString& chave)
{
    for (qsizetype i = 0; i + 1 < chave.size(); ++i) {
        if (EhDigitoAscii(chave.at(i)) && EhDigitoAscii(chave.at(i + 1)))
            return chave.mid(i);
    }
    return {};
}

QString ModeloDaChave(const QString& chave)
{
    return ChaveSemPrefixo(chave).mid(20, 2);
}

int UFDaChave(const QString& chave)
{
    return DFeUtilInteiro(ChaveSemPrefixo(chave).left(2));
}

int SerieDaChave(const QString& chave)
{
    const QString c = ChaveSemPrefixo(chave);
    return DFeUtilInteiro(c.mid(22, c.mid(20, 2) == u"59" ? 9 : 3));
}

int TipoEmissaoDaChave(const QString& chave)
{
    const QString c = ChaveSemPrefixo(chave);
    if (c.mid(20, 2) == u"59")
        return 0;
    return DFeUtilInteiro(c.mid(34, 1));
}

int CodigoNumericoDaChave(const QString& chave)
{
    const QString c = ChaveSemPrefixo(chave);
    const QString modelo = c.mid(20, 2);
    if (modelo == u"59")
        return DFeUtilInteiro(c.mid(37, 6));
    if (modelo == u"62" || modelo == u"66" || modelo == u"99")
        return DFeUtilInteiro(c.mid(36, 7));
    return DFeUtilInteiro(c.mid(35, 8));
}

int DigitoDaChave(const QString& chave)
{
    return DFeUtilInteiro(ChaveSemPrefixo(chave).right(1));
}

QString CNPJCPFDaChave(const QString& chave)
{
    const QString c = ChaveSemPrefixo(chave);
    const QString modelo = c.mid(20, 2);
    const int serie = DFeUtilInteiro(c.mid(22, 3));
    const int tpEmis = DFeUtilInteiro(c.mid(34, 1));
    bool cpf = false;
    if (modelo == u"55" || modelo == u"65") {
        if (tpEmis == 3)
            cpf = c.mid(29, 1) == u"2";
        else
            cpf = serie >= 910 && serie <= 969;
    } else if (modelo == u"57") {
        cpf = tpEmis == 3;
    } else if (modelo == u"58") {
        cpf = serie >= 920 && serie <= 969;
    }
    return cpf ? c.mid(9, 11) : c.mid(6, 14);
}

QString FormatarChaveEmBlocos(const QString& chave)
{
    const QString c = ChaveSemPrefixo(chave);
    QStringList blocos;
    for (qsizetype i = 0; i < c.size(); i += 4)
        blocos << c.mid(i, 4);
    return blocos.join(u' ');
}

QString FormatarNumeroEmTrios(const QString& numero)
{
    const QString n = Poem_Zeros(numero.trimmed(), 9);
    return n.left(3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3);
}

// Checks ----------------------------------------------------------------------------------------

bool CodigoUFValido(int codigo)
{
    return kCodigosUF.contains(u'.' + QString::number(codigo) + u'.');
}

bool SiglaUFValida(const QString& sigla)
{
    return !sigla.isEmpty() && kSiglasUF.contains(u'.' + sigla + u'.');
}

bool AAMMValido(const QString& aamm)
{
    if (aamm.size() != 4 || OnlyNumber(aamm) != aamm)
        return false;
    const int mes = aamm.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool CodigoMunicipioValido(int codigo)
{
    if (codigo == 9999999)
        return true;
    const QString t = QString::number(codigo);
    if (t.size() == 7 && kMunicipiosExcecao.contains(u'|' + t.left(6)) && kMunicipiosExcecao.contains(u'|' + t + u'|'))
        return true;
    if (t.size() != 7 || !InicioMunicipioValido(t))
        return false;
    return t.at(6).unicode() - u'0' == DigitoMunicipio(t);
}

QString CalcularDigitoMunicipio(const QString& codigo)
{
    if (codigo == u"9999999")
        return codigo;
    if (codigo.size() >= 6) {
        const qsizetype p = kMunicipiosExcecao.indexOf(u'|' + codigo.left(6));
        if (p >= 0)
            return kMunicipiosExcecao.mid(p + 1, 7);
    }
    if (!InicioMunicipioValido(codigo))
        return QStringLiteral("Codigo Invalido");
    return codigo.left(6) + QString::number(DigitoMunicipio(codigo));
}

int CodigoPaisValido(int codigo)
{
    const QString t = Poem_Zeros(QString::number(codigo), 4).right(4);
    const QString quatro = QString::number(codigo).size() > 4 ? QString::number(codigo).right(4) : t;
    if (kPaisesExcecao.contains(u'|' + quatro + u'|'))
        return 1;
    const int soma = (quatro.at(0).unicode() - u'0') * 4 + (quatro.at(1).unicode() - u'0') * 3
                     + (quatro.at(2).unicode() - u'0') * 2;
    const int r = soma % 11;
    const int dv = r < 2 ? 0 : 11 - r;
    return quatro.at(3).unicode() - u'0' == dv ? 0 : -1;
}

bool ItemListaServicoValido(int item)
{
    return kItensListaServico.contains(u'|' + QString::number(item) + u'|');
}

bool ModeloNFReferenciadaValido(int modelo, double versao)
{
    if (versao < 4)
        return modelo == 1;
    return modelo == 1 || modelo == 2;
}

bool CNPJValido(const QString& documento) { return ValidarCNPJ(documento).isEmpty(); }
bool CPFValido(const QString& documento) { return ValidarCPF(documento).isEmpty(); }
bool CNPJouCPFValido(const QString& documento) { return ValidarCNPJouCPF(documento).isEmpty(); }
bool IEValida(const QString& ie, const QString& uf) { return ValidarIE(ie, uf).isEmpty(); }
bool GTINValido(const QString& gtin) { return ValidarGTIN(gtin).isEmpty(); }
bool PrefixoGTINValido(const QString& gtin) { return ValidarPrefixoGTIN(gtin).isEmpty(); }

bool InscricaoSuframaValida(const QString& inscricao)
{
    const QString d = OnlyNumber(inscricao);
    if (d.size() < 9)
        return false;
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += (d.at(i).unicode() - u'0') * (9 - i);
    const int r = soma % 11;
    const int dv = r < 2 ? 0 : 11 - r;
    return d.at(8).unicode() - u'0' == dv;
}

bool NumeroREValido(const QString& numero)
{
    if (numero.isEmpty() || numero == u"000000000000")
        return true;
    if (numero.size() != 12 || !ApenasDigitos(numero))
        return false;
    const int ano = numero.left(2).toInt();
    const int atual = AnoCorrente2();
    if (ano < atual - 1 || ano > atual + 1)
        return false;
    const int sequencia = numero.mid(9, 3).toInt();
    return sequencia >= 1 && sequencia <= 999;
}

bool NumeroDrawbackValido(const QString& numero)
{
    QString d = OnlyNumber(numero);
    if (d.size() == 11)
        d = d.right(9);
    if (d.size() != 9)
        return false;
    const int ano = d.left(2).toInt();
    const int atual = AnoCorrente2();
    if (ano < atual - 2 || ano > atual + 2)
        return false;
    return d.at(8).unicode() - u'0' == Modulo11(d.left(8), 2, 9);
}

bool NumeroRECOPIValido(const QString& numero)
{
    const QString d = OnlyNumber(numero);
    if (d.size() != 20)
        return false;
    return d.at(18).unicode() - u'0' == Modulo11(d.left(18), 1, 18)
           && d.at(19).unicode() - u'0' == Modulo11(d.left(19), 1, 19);
}

bool CodigoNVEValido(const QString& codigo)
{
    if (codigo.size() != 6)
        return false;
    for (int i = 0; i < 2; ++i) {
        const QChar c = codigo.at(i).toUpper();
        if (c < u'A' || c > u'Z')
            return false;
    }
    return ApenasDigitos(codigo.mid(2));
}

bool ApenasDigitos(const QString& texto)
{
    return !texto.isEmpty() && OnlyNumber(texto) == texto;
}

bool XmlTemAssinatura(const QString& xml)
{
    return xml.toLower().contains(QStringLiteral("<signature"));
}

// Signature and XML text ----------------------------------------------------------------------

QString GerarModeloAssinatura(const QString& URI, bool comCertificado, const QString& idSignature,
                              TSSLDgst digest, const QString& idSignatureValue, bool canonicalizacaoExclusiva)
{
    QString metodoAssinatura, metodoDigest;
    switch (digest) {
    case TSSLDgst::dgstSHA256:
        metodoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
        metodoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
        break;
    case TSSLDgst::dgstSHA512:
        metodoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512");
        metodoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha512");
        break;
    default:
        metodoAssinatura = kDFeUtilNsDSig + QStringLiteral("rsa-sha1");
        metodoDigest = kDFeUtilNsDSig + QStringLiteral("sha1");
    }
    const QString c14n = canonicalizacaoExclusiva ? QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#")
                                                  : QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    const auto algoritmo = [](const QString& elemento, const QString& id) -> QString {
        return u'<' + elemento + QStringLiteral(" Algorithm=\"") + id + QStringLiteral("\" />");
    };
    QString r = QStringLiteral("<Signature xmlns=\"") + kDFeUtilNsDSig + u'"' + idSignature + u'>';
    r += QStringLiteral("<SignedInfo>");
    r += algoritmo(QStringLiteral("CanonicalizationMethod"), c14n);
    r += algoritmo(QStringLiteral("SignatureMethod"), metodoAssinatura);
    r += QStringLiteral("<Reference URI=\"") + (URI.isEmpty() ? QString() : QString(u'#' + URI)) + QStringLiteral("\">");
    r += QStringLiteral("<Transforms>");
    r += algoritmo(QStringLiteral("Transform"), kDFeUtilNsDSig + QStringLiteral("enveloped-signature"));
    r += algoritmo(QStringLiteral("Transform"), c14n);
    r += QStringLiteral("</Transforms>");
    r += algoritmo(QStringLiteral("DigestMethod"), metodoDigest);
    r += QStringLiteral("<DigestValue></DigestValue></Reference></SignedInfo>");
    r += QStringLiteral("<SignatureValue") + idSignatureValue + QStringLiteral("></SignatureValue>");
    r += QStringLiteral("<KeyInfo>");
    if (comCertificado)
        r += QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>");
    r += QStringLiteral("</KeyInfo></Signature>");
    return r;
}

QString ObterURIDoId(const QString& xml, const QString& nomeElemento, const QString& idAttr)
{
    const QString attr = idAttr.trimmed().isEmpty() ? QStringLiteral("Id") : idAttr.trimmed();
    qsizetype inicio = 0;
    if (!nomeElemento.isEmpty()) {
        inicio = xml.indexOf(u'<' + nomeElemento);
        if (inicio < 0)
            return {};
    }
    const qsizetype p = xml.indexOf(attr + u'=', inicio);
    if (p < 0)
        return {};
    const qsizetype aspa1 = xml.indexOf(u'"', p + attr.size());
    if (aspa1 < 0)
        throw EDODaException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype aspa2 = xml.indexOf(u'"', aspa1 + 1);
    if (aspa2 < 0)
        throw EDODaException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return xml.mid(aspa1 + 1, aspa2 - aspa1 - 1);
}

QString ExtrairElementoComNamespace(const QString& xml, const QString& nomeElemento, const QString& namespaceURI)
{
    const QString declaracao = ObtemDeclaracaoXML(xml);
    const QString fecha = QStringLiteral("</") + nomeElemento + u'>';
    const QString abreNs = u'<' + nomeElemento + QStringLiteral(" xmlns");
    QString resultado;
    const QString entre = RetornarConteudoEntre(xml, abreNs, fecha);
    if (!entre.isEmpty()) {
        resultado = abreNs + entre + fecha;
    } else {
        const QString conteudo = SeparaDados(xml, nomeElemento);
        if (!conteudo.isEmpty())
            resultado = u'<' + nomeElemento + QStringLiteral(" xmlns=\"") + namespaceURI + QStringLiteral("\">")
                        + conteudo + fecha;
    }
    if (resultado.isEmpty())
        return {};
    return declaracao + resultado;
}

// Hashes and time -----------------------------------------------------------------------------

QString HashResponsavelTecnico(const QString& CSRT, const QString& chave)
{
    return Base64Sha1((CSRT + chave).toUtf8());
}

QString CalcularHashStream(QIODevice& stream, const QString& prefixo)
{
    if (!stream.isOpen() || stream.size() == 0)
        throw EDODaException(QStringLiteral("Dados não especificados"));
    stream.seek(0);
    const QByteArray dados = stream.readAll();
    if (dados.isEmpty())
        throw EDODaException(QStringLiteral("Dados não especificados"));
    return Base64Sha1(prefixo.toUtf8() + dados.toBase64());
}

QString CalcularHashArquivo(const QString& arquivo, const QString& prefixo)
{
    if (arquivo.trimmed().isEmpty())
        throw EDODaException(QStringLiteral("Path Arquivo não especificados"));
    if (!QFile::exists(arquivo))
        throw EDODaException(QStringLiteral("Arquivo:  ") + arquivo + QStringLiteral("não encontrado"));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaException(QStringLiteral("Arquivo:  ") + arquivo + QStringLiteral("não encontrado"));
    return CalcularHashStream(f, prefixo);
}

QDateTime DataHoraDoFuso(const TTimeZoneConf& conf, const QString& uf)
{
    const QDateTime agora = QDateTime::currentDateTime();
    if (conf.ModoDeteccao == TTimeZoneModoDeteccao::tzSistema)
        return agora;
    int segundos = 0;
    if (!UTCParaSegundos(GetUTC(uf, agora, &conf), segundos))
        return agora;
    return agora.toOffsetFromUtc(segundos);
}

QString AjustarNumeroEndereco(bool completar, const QString& numero)
{
    const QString n = numero.trimmed();
    if (completar && ApenasDigitos(n)) {
        if (n.size() == 1)
            return QStringLiteral("00") + n;
        if (n.size() == 2)
            return u'0' + n;
    }
    return n;
}

} // namespace doda
