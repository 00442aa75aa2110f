#include "doda/dfe/base/DODaDFeDistribuicao.h"

#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

#include <QStringList>

#include <zlib.h>

#include <exception>

namespace doda {

namespace {

using No = const TDODaXmlNode*;

No Filho(No pai, const QString& nome) { return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr; }
No Filho(No pai, const char* nome) { return Filho(pai, QString::fromLatin1(nome)); }
QString Texto(No pai, const QString& nome) { return ConteudoDoNo(Filho(pai, nome), tcxTexto).toString(); }
QString Texto(No pai, const char* nome) { return Texto(pai, QString::fromLatin1(nome)); }
int Inteiro(No pai, const char* nome) { return ConteudoDoNo(Filho(pai, nome), tcxInteiro).toInt(); }
QDateTime DataHora(No pai, const char* nome) { return ConteudoDoNo(Filho(pai, nome), tcxDataHora).toDateTime(); }
QString Atributo(No no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}
QString CNPJouCPF(No pai)
{
    const QString cnpj = Texto(pai, "CNPJ");
    return cnpj.isEmpty() ? Texto(pai, "CPF") : cnpj;
}
platform::Currency Valor(No pai, const char* nome)
{
    const QString t = Texto(pai, nome).trimmed();
    if (t.isEmpty()) return {};
    return platform::Currency::FromString(t, QLatin1Char('.'));
}

// A number given as text written with 15 digits (0 when it is not a number).
QString Quinze(const QString& texto)
{
    bool ok = false;
    qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < 0) n = 0;
    return QString::number(n).rightJustified(15, QLatin1Char('0'));
}

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

} // namespace

QByteArray DescompactarGZip(const QByteArray& dados, qsizetype limite)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) // gzip or zlib header
        throw EDODaDFeException(QStringLiteral("Falha ao descompactar"));
    QByteArray saida;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    char bloco[16384];
    int r = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            throw EDODaDFeException(QStringLiteral("Conteúdo compactado inválido"));
        }
        saida.append(bloco, static_cast<qsizetype>(sizeof bloco - z.avail_out));
        if (saida.size() > limite) {
            inflateEnd(&z);
            throw EDODaDFeException(QStringLiteral("Conteúdo descompactado maior que o limite de %1 bytes")
                                        .arg(limite));
        }
    } while (r != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    if (r != Z_STREAM_END)
        throw EDODaDFeException(QStringLiteral("Conteúdo compactado incompleto"));
    return saida;
}

QByteArray CompactarGZip(const QByteArray& dados)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EDODaDFeException(QStringLiteral("Falha ao compactar"));
    QByteArray saida;
    saida.resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(dados.size()))) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    const int r = deflate(&z, Z_FINISH);
    saida.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        throw EDODaDFeException(QStringLiteral("Falha ao compactar"));
    return saida;
}

// TDistDFeInt -------------------------------------------------------------------------------------

TDistDFeInt::TDistDFeInt(const QString& versao_, const QString& namespaceDecl, const QString& tagGrupoMsg,
                         const QString& tagConsChDFe, const QString& tagChDFe, bool gerarcUFAutor)
    : versao(versao_), Namespace(namespaceDecl), TagGrupoMsg(tagGrupoMsg), TagConsChDFe(tagConsChDFe),
      TagChDFe(tagChDFe), GerarcUFAutor(gerarcUFAutor)
{
}

QString TDistDFeInt::MontarXml() const
{
    QString x;
    if (!TagGrupoMsg.isEmpty())
        x += u'<' + TagGrupoMsg + u'>';
    x += QStringLiteral("<distDFeInt ") + Namespace + QStringLiteral(" versao=\"") + ParseText(versao) +
         QStringLiteral("\">");
    x += QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb>");
    if (GerarcUFAutor && cUFAutor > 0)
        x += QStringLiteral("<cUFAutor>") + QString::number(cUFAutor) + QStringLiteral("</cUFAutor>");

    QString doc = OnlyAlphaNum(CNPJCPF.trimmed());
    if (!doc.isEmpty() && doc.size() <= 11)
        doc = doc.rightJustified(11, QLatin1Char('0'));
    else if (!doc.isEmpty() && doc.size() != 14)
        doc = doc.size() > 14 ? doc.left(14) : doc.rightJustified(14, QLatin1Char('0'));
    x += doc.size() == 14 ? QStringLiteral("<CNPJ>") + doc + QStringLiteral("</CNPJ>")
                          : QStringLiteral("<CPF>") + doc + QStringLiteral("</CPF>");

    if (!NSU.isEmpty())
        x += QStringLiteral("<consNSU><NSU>") + Quinze(NSU) + QStringLiteral("</NSU></consNSU>");
    else if (!chDFe.isEmpty())
        x += u'<' + TagConsChDFe + QStringLiteral("><") + TagChDFe + u'>' + ParseText(chDFe) + QStringLiteral("</") +
             TagChDFe + QStringLiteral("></") + TagConsChDFe + u'>';
    else
        x += QStringLiteral("<distNSU><ultNSU>") + Quinze(ultNSU) + QStringLiteral("</ultNSU></distNSU>");
    x += QStringLiteral("</distDFeInt>");
    if (!TagGrupoMsg.isEmpty())
        x += QStringLiteral("</") + TagGrupoMsg + u'>';
    return x;
}

// TRetDistDFeInt ----------------------------------------------------------------------------------

TRetDistDFeInt::TRetDistDFeInt(TDODaDFe* owner, const QString& tagDFe) : Owner(owner), TagDFe(tagDFe) {}

namespace {

void LerEntrada(TdocZipCollectionItem& item, No raiz, const QString& T)
{
    const QString nome = raiz->GetNomeLocal();
    const QString t = T.toLower();
    auto serializar = [&] { item.XML = kDeclaracao + raiz->GetXmlExterno(); };

    if (nome == QStringLiteral("res") + T) {
        serializar();
        TresDFe& r = *item.resDFe;
        r.chDFe = Texto(raiz, QStringLiteral("ch") + T);
        r.CNPJCPF = CNPJouCPF(raiz);
        r.xNome = Texto(raiz, "xNome");
        r.IE = Texto(raiz, "IE");
        r.dhEmi = DataHora(raiz, "dhEmi");
        if (const QString tp = Texto(raiz, "tpNF"); !tp.isEmpty()) r.tpNF = StrToTipoNFe(tp);
        r.vNF = Valor(raiz, "vNF");
        r.digVal = Texto(raiz, "digVal");
        r.dhRecbto = DataHora(raiz, "dhRecbto");
        r.nProt = Texto(raiz, "nProt");
        if (const QString s = Texto(raiz, "cSitNFe"); !s.isEmpty()) r.cSitDFe = StrToSituacaoDFe(s);
    } else if (nome == QStringLiteral("resEvento")) {
        serializar();
        TresEvento& r = *item.resEvento;
        r.chDFe = Texto(raiz, QStringLiteral("ch") + T);
        r.CNPJCPF = CNPJouCPF(raiz);
        r.cOrgao = Inteiro(raiz, "cOrgao");
        r.dhEvento = DataHora(raiz, "dhEvento");
        bool ok = true;
        r.tpEvento = StrToTipoEvento(ok, Texto(raiz, "tpEvento"), T);
        r.nSeqEvento = Inteiro(raiz, "nSeqEvento");
        r.xEvento = Texto(raiz, "xEvento");
        r.dhRecbto = DataHora(raiz, "dhRecbto");
        r.nProt = Texto(raiz, "nProt");
    } else if (nome == t + QStringLiteral("Proc") || nome == t + QStringLiteral("OSProc") ||
               nome == t + QStringLiteral("SimpProc") || nome == QStringLiteral("GTVeProc")) {
        serializar();
        No doc = Filho(raiz, T);
        if (T == QStringLiteral("CTe"))
            for (const char* n : {"CTe", "CTeOS", "CTeSimp"})
                if ((doc = Filho(raiz, n))) break;
        No inf = Filho(doc, T == QStringLiteral("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + T);
        TresDFe& r = *item.resDFe;
        r.chDFe = Atributo(inf, "Id").right(44);
        No ide = Filho(inf, "ide");
        r.dhEmi = DataHora(ide, "dhEmi");
        if (!r.dhEmi.isValid())
            r.dhEmi = QDateTime(ConteudoDoNo(Filho(ide, "dEmi"), tcxData).toDate(), QTime(0, 0));
        if (const QString tp = Texto(ide, "tpNF"); !tp.isEmpty()) r.tpNF = StrToTipoNFe(tp);
        No emit = Filho(inf, "emit");
        r.CNPJCPF = CNPJouCPF(emit);
        r.xNome = Texto(emit, "xNome");
        r.IE = Texto(emit, "IE");
        if (No tot = Filho(Filho(inf, "total"), "ICMSTot")) r.vNF = Valor(tot, "vNF");
        if (No prest = Filho(inf, "vPrest")) r.vNF = Valor(prest, "vTPrest");
        if (No prot = Filho(Filho(raiz, QStringLiteral("prot") + T), "infProt")) {
            r.digVal = Texto(prot, "digVal");
            r.dhRecbto = DataHora(prot, "dhRecbto");
            r.nProt = Texto(prot, "nProt");
            switch (Inteiro(prot, "cStat")) {
            case 100: r.cSitDFe = TSituacaoDFe::snAutorizado; break;
            case 101: r.cSitDFe = TSituacaoDFe::snCancelado; break;
            case 110: r.cSitDFe = TSituacaoDFe::snDenegado; break;
            case 132: r.cSitDFe = TSituacaoDFe::snEncerrado; break;
            default: break;
            }
        }
    } else if (nome == QStringLiteral("procEvento") + T) {
        No evento = Filho(raiz, "evento");
        if (!evento) evento = Filho(raiz, QStringLiteral("evento") + T);
        if (!evento) return;
        serializar();
        TprocEvento& p = *item.procEvento;
        No inf = Filho(evento, "infEvento");
        p.Id = Atributo(inf, "Id");
        if (const QString a = Texto(inf, "tpAmb"); !a.isEmpty()) p.tpAmb = StrToTipoAmbiente(a);
        p.CNPJCPF = CNPJouCPF(inf);
        p.chDFe = Texto(inf, QStringLiteral("ch") + T);
        p.dhEvento = DataHora(inf, "dhEvento");
        bool ok = true;
        p.tpEvento = StrToTipoEvento(ok, Texto(inf, "tpEvento"), T);
        p.nSeqEvento = Inteiro(inf, "nSeqEvento");
        p.verEvento = Texto(inf, "verEvento");
        if (No det = Filho(inf, "detEvento")) {
            TprocEvento_DetEvento& d = *p.detEvento;
            d.versao = Atributo(det, "versao");
            d.nProt = Texto(det, "nProt");
            d.xJust = Texto(det, "xJust");
            d.xCorrecao = Texto(det, "xCorrecao");
            d.descEvento = Texto(det, "descEvento");
            d.tpAutor = Inteiro(det, "tpAutor");
            d.verAplic = Texto(det, "verAplic");
            if (No cte = Filho(det, "CTe")) {
                d.CTe->chCTe = Texto(cte, "chCTe");
                if (const QString m = Texto(cte, "modal"); !m.isEmpty()) d.CTe->modal = StrToModal(m);
                d.CTe->dhEmi = DataHora(cte, "dhEmi");
                d.CTe->nProt = Texto(cte, "nProt");
                d.CTe->dhRecbto = DataHora(cte, "dhRecbto");
            }
            if (No e = Filho(det, "emit")) {
                d.emit->CNPJ = Texto(e, "CNPJ");
                d.emit->IE = Texto(e, "IE");
                d.emit->xNome = Texto(e, "xNome");
            }
            d.itensAverbados->Clear();
            for (No ia : det->Filhos().BuscarTodosNomeLocal(QStringLiteral("itensAverbados"))) {
                TitensAverbadosCollectionItem& i = *d.itensAverbados->New();
                i.dhEmbarque = DataHora(ia, "dhEmbarque");
                i.dhAverbacao = DataHora(ia, "dhAverbacao");
                i.nDue = Texto(ia, "nDue");
                i.nItem = Inteiro(ia, "nItem");
                i.nItemDue = Inteiro(ia, "nItemDue");
                i.qItem = Texto(ia, "qItem").toDouble();
                i.motAlteracao = Inteiro(ia, "motAlteracao");
            }
        }
        for (const QString& nomeRet : QStringList{QStringLiteral("retEvento"), QStringLiteral("retEvento") + T}) {
            No ri = Filho(Filho(raiz, nomeRet), "infEvento");
            if (!ri) continue;
            TprocEvento_RetInfEvento& r = *p.RetInfEvento;
            r.Id = Atributo(ri, "Id");
            if (const QString a = Texto(ri, "tpAmb"); !a.isEmpty()) r.tpAmb = StrToTipoAmbiente(a);
            r.verAplic = Texto(ri, "verAplic");
            r.cOrgao = Inteiro(ri, "cOrgao");
            r.cStat = Inteiro(ri, "cStat");
            r.xMotivo = Texto(ri, "xMotivo");
            r.chDFe = Texto(ri, QStringLiteral("ch") + T);
            bool ok2 = true;
            r.tpEvento = StrToTipoEvento(ok2, Texto(ri, "tpEvento"), T);
            r.xEvento = Texto(ri, "xEvento");
            r.nSeqEvento = Inteiro(ri, "nSeqEvento");
            r.CNPJDest = Texto(ri, "CNPJDest");
            r.dhRegEvento = DataHora(ri, "dhRegEvento");
            r.nProt = Texto(ri, "nProt");
        }
    }
}

QString Pasta(TDODaDFe* owner, const TdocZipCollectionItem& item)
{
    if (!owner) return {};
    TArquivosConf& a = owner->Configuracoes().Arquivos();
    const TresDFe& d = *item.resDFe;
    switch (item.schema) {
    case TSchemaDFe::schresEvento:
        return a.PastaEvento(item.resEvento->tpEvento, d.xNome, item.resEvento->CNPJCPF, d.IE, item.resEvento->dhEvento);
    case TSchemaDFe::schprocEventoNFe:
    case TSchemaDFe::schprocEventoCTe:
    case TSchemaDFe::schprocEventoMDFe:
        return a.PastaEvento(item.procEvento->tpEvento, d.xNome, item.procEvento->CNPJCPF, d.IE,
                             item.procEvento->dhEvento);
    case TSchemaDFe::schresCTe:
    case TSchemaDFe::schresMDFe:
    case TSchemaDFe::schresBPe:
    case TSchemaDFe::schprocBPe:
    case TSchemaDFe::schprocEventoBPe:
        return {};
    default:
        return a.PastaDownload(d.xNome, d.CNPJCPF, d.IE, d.dhEmi);
    }
}

// Names taken from received content keep letters and digits only.
QString NomeArquivo(const TdocZipCollectionItem& item)
{
    const QString ch = OnlyAlphaNum(item.resDFe->chDFe);
    const QString id = OnlyAlphaNum(ChaveSemPrefixo(item.procEvento->Id));
    switch (item.schema) {
    case TSchemaDFe::schresNFe: return ch.isEmpty() ? QString() : ch + QStringLiteral("-resNFe.xml");
    case TSchemaDFe::schresEvento: {
        const QString base = OnlyAlphaNum(TipoEventoToStr(item.resEvento->tpEvento) + item.resEvento->chDFe +
                                          QString::number(item.resEvento->nSeqEvento).rightJustified(2, u'0'));
        return base + QStringLiteral("-resEventoNFe.xml");
    }
    case TSchemaDFe::schprocNFe: return ch.isEmpty() ? QString() : ch + QStringLiteral("-nfe.xml");
    case TSchemaDFe::schprocEventoNFe: return id.isEmpty() ? QString() : id + QStringLiteral("-procEventoNFe.xml");
    case TSchemaDFe::schprocCTe:
    case TSchemaDFe::schprocCTeOS:
    case TSchemaDFe::schprocGTVe:
    case TSchemaDFe::schprocCTeSimp: return ch.isEmpty() ? QString() : ch + QStringLiteral("-cte.xml");
    case TSchemaDFe::schprocEventoCTe: return id.isEmpty() ? QString() : id + QStringLiteral("-procEventoCTe.xml");
    case TSchemaDFe::schprocMDFe: return ch.isEmpty() ? QString() : ch + QStringLiteral("-mdfe.xml");
    case TSchemaDFe::schprocEventoMDFe: return id.isEmpty() ? QString() : id + QStringLiteral("-procEventoMDFe.xml");
    default: return {};
    }
}

} // namespace

bool TRetDistDFeInt::InterpretarXml()
{
    MsgErro.clear();
    if (XmlRetorno.isEmpty())
        return false;
    XML = XmlRetorno;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        No raiz = doc.Raiz();
        if (!raiz)
            return true;
        versao = Atributo(raiz, "versao");
        if (const QString a = Texto(raiz, "tpAmb"); !a.isEmpty()) tpAmb = StrToTipoAmbiente(a);
        verAplic = Texto(raiz, "verAplic");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        dhResp = DataHora(raiz, "dhResp");
        ultNSU = Texto(raiz, "ultNSU");
        maxNSU = Texto(raiz, "maxNSU");

        No lote = Filho(raiz, "loteDistDFeInt");
        if (!lote)
            return true;
        docZip->Clear();
        for (No dz : lote->Filhos().BuscarTodosNomeLocal(QStringLiteral("docZip"))) {
            TdocZipCollectionItem& item = *docZip->New();
            item.NSU = Atributo(dz, "NSU").trimmed();
            item.schema = StrToSchemaDFe(Atributo(dz, "schema"));
            item.ConteudoZip = dz->GetConteudo();
            const auto b64 = QByteArray::fromBase64Encoding(item.ConteudoZip.trimmed().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
            if (!b64)
                throw EDODaDFeException(QStringLiteral("Conteúdo Base64 inválido no NSU ") + item.NSU);
            XML = QString::fromUtf8(DescompactarGZip(*b64, TamanhoMaximoEntrada));
            TDODaXmlDocument entrada;
            entrada.CarregarTexto(XML);
            if (entrada.Raiz())
                LerEntrada(item, entrada.Raiz(), TagDFe);
            item.NomePasta = Pasta(Owner, item);
            item.NomeSimples = NomeArquivo(item);
            item.NomeArquivo = item.NomePasta + u'/' + item.NomeSimples;
        }
        return true;
    } catch (const std::exception& e) {
        MsgErro = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace doda
