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

using DFeDistribuicaoNo = const TDODaXmlNode*;

DFeDistribuicaoNo DFeDistribuicaoFilho(DFeDistribuicaoNo pai, const QString& nome) { return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr; }
DFeDistribuicaoNo DFeDistribuicaoFilho(DFeDistribuicaoNo pai, const char* nome) { return DFeDistribuicaoFilho(pai, QString::fromLatin1(nome)); }
QString DFeDistribuicaoTexto(DFeDistribuicaoNo pai, const QString& nome) { return ConteudoDoNo(DFeDistribuicaoFilho(pai, nome), tcxTexto).toString(); }
QString DFeDistribuicaoTexto(DFeDistribuicaoNo pai, const char* nome) { return DFeDistribuicaoTexto(pai, QString::fromLatin1(nome)); }
int DFeDistribuicaoInteiro(DFeDistribuicaoNo pai, const char* nome) { return ConteudoDoNo(DFeDistribuicaoFilho(pai, nome), tcxInteiro).toInt(); }
QDateTime DFeDistribuicaoDataHora(DFeDistribuicaoNo pai, const char* nome) { return ConteudoDoNo(DFeDistribuicaoFilho(pai, nome), tcxDataHora).toDateTime(); }
QString DFeDistribuicaoAtributo(DFeDistribuicaoNo no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}
QString DFeDistribuicaoCNPJouCPF(DFeDistribuicaoNo pai)
{
    const QString cnpj = DFeDistribuicaoTexto(pai, "CNPJ");
    return cnpj.isEmpty() ? DFeDistribuicaoTexto(pai, "CPF") : cnpj;
}
platform::Currency DFeDistribuicaoValor(DFeDistribuicaoNo pai, const char* nome)
{
    const QString t = DFeDistribuicaoTexto(pai, nome).trimmed();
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

const QString kDFeDistribuicaoDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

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

void LerEntrada(TdocZipCollectionItem& item, DFeDistribuicaoNo raiz, const QString& T)
{
    const QString nome = raiz->GetNomeLocal();
    const QString t = T.toLower();
    auto serializar = [&] { item.XML = kDFeDistribuicaoDeclaracao + raiz->GetXmlExterno(); };

    if (nome == QStringLiteral("res") + T) {
        serializar();
        TresDFe& r = *item.resDFe;
        r.chDFe = DFeDistribuicaoTexto(raiz, QStringLiteral("ch") + T);
        r.CNPJCPF = DFeDistribuicaoCNPJouCPF(raiz);
        r.xNome = DFeDistribuicaoTexto(raiz, "xNome");
        r.IE = DFeDistribuicaoTexto(raiz, "IE");
        r.dhEmi = DFeDistribuicaoDataHora(raiz, "dhEmi");
        if (const QString tp = DFeDistribuicaoTexto(raiz, "tpNF"); !tp.isEmpty()) r.tpNF = StrToTipoNFe(tp);
        r.vNF = DFeDistribuicaoValor(raiz, "vNF");
        r.digVal = DFeDistribuicaoTexto(raiz, "digVal");
        r.dhRecbto = DFeDistribuicaoDataHora(raiz, "dhRecbto");
        r.nProt = DFeDistribuicaoTexto(raiz, "nProt");
        if (const QString s = DFeDistribuicaoTexto(raiz, "cSitNFe"); !s.isEmpty()) r.cSitDFe = StrToSituacaoDFe(s);
    } else if (nome == QStringLiteral("resEvento")) {
        serializar();
        TresEvento& r = *item.resEvento;
        r.chDFe = DFeDistribuicaoTexto(raiz, QStringLiteral("ch") + T);
        r.CNPJCPF = DFeDistribuicaoCNPJouCPF(raiz);
        r.cOrgao = DFeDistribuicaoInteiro(raiz, "cOrgao");
        r.dhEvento = DFeDistribuicaoDataHora(raiz, "dhEvento");
        bool ok = true;
        r.tpEvento = StrToTipoEvento(ok, DFeDistribuicaoTexto(raiz, "tpEvento"), T);
        r.nSeqEvento = DFeDistribuicaoInteiro(raiz, "nSeqEvento");
        r.xEvento = DFeDistribuicaoTexto(raiz, "xEvento");
        r.dhRecbto = DFeDistribuicaoDataHora(raiz, "dhRecbto");
        r.nProt = DFeDistribuicaoTexto(raiz, "nProt");
    } else if (nome == t + QStringLiteral("Proc") || nome == t + QStringLiteral("OSProc") ||
               nome == t + QStringLiteral("SimpProc") || nome == QStringLiteral("GTVeProc")) {
        serializar();
        DFeDistribuicaoNo doc = DFeDistribuicaoFilho(raiz, T);
        if (T == QStringLiteral("CTe"))
            for (const char* n : {"CTe", "CTeOS", "CTeSimp"})
                if ((doc = DFeDistribuicaoFilho(raiz, n))) break;
        DFeDistribuicaoNo inf = DFeDistribuicaoFilho(doc, T == QStringLiteral("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + T);
        TresDFe& r = *item.resDFe;
        r.chDFe = DFeDistribuicaoAtributo(inf, "Id").right(44);
        DFeDistribuicaoNo ide = DFeDistribuicaoFilho(inf, "ide");
        r.dhEmi = DFeDistribuicaoDataHora(ide, "dhEmi");
        if (!r.dhEmi.isValid())
            r.dhEmi = QDateTime(ConteudoDoNo(DFeDistribuicaoFilho(ide, "dEmi"), tcxData).toDate(), QTime(0, 0));
        if (const QString tp = DFeDistribuicaoTexto(ide, "tpNF"); !tp.isEmpty()) r.tpNF = StrToTipoNFe(tp);
        DFeDistribuicaoNo emit = DFeDistribuicaoFilho(inf, "emit");
        r.CNPJCPF = DFeDistribuicaoCNPJouCPF(emit);
        r.xNome = DFeDistribuicaoTexto(emit, "xNome");
        r.IE = DFeDistribuicaoTexto(emit, "IE");
        if (DFeDistribuicaoNo tot = DFeDistribuicaoFilho(DFeDistribuicaoFilho(inf, "total"), "ICMSTot")) r.vNF = DFeDistribuicaoValor(tot, "vNF");
        if (DFeDistribuicaoNo prest = DFeDistribuicaoFilho(inf, "vPrest")) r.vNF = DFeDistribuicaoValor(prest, "vTPrest");
        if (DFeDistribuicaoNo prot = DFeDistribuicaoFilho(DFeDistribuicaoFilho(raiz, QStringLiteral("prot") + T), "infProt")) {
            r.digVal = DFeDistribuicaoTexto(prot, "digVal");
            r.dhRecbto = DFeDistribuicaoDataHora(prot, "dhRecbto");
            r.nProt = DFeDistribuicaoTexto(prot, "nProt");
            switch (DFeDistribuicaoInteiro(prot, "cStat")) {
            case 100: r.cSitDFe = TSituacaoDFe::snAutorizado; break;
            case 101: r.cSitDFe = TSituacaoDFe::snCancelado; break;
            case 110: r.cSitDFe = TSituacaoDFe::snDenegado; break;
            case 132: r.cSitDFe = TSituacaoDFe::snEncerrado; break;
            default: break;
            }
        }
    } else if (nome == QStringLiteral("procEvento") + T) {
        DFeDistribuicaoNo evento = DFeDistribuicaoFilho(raiz, "evento");
        if (!evento) evento = DFeDistribuicaoFilho(raiz, QStringLiteral("evento") + T);
        if (!evento) return;
        serializar();
        TprocEvento& p = *item.procEvento;
        DFeDistribuicaoNo inf = DFeDistribuicaoFilho(evento, "infEvento");
        p.Id = DFeDistribuicaoAtributo(inf, "Id");
        if (const QString a = DFeDistribuicaoTexto(inf, "tpAmb"); !a.isEmpty()) p.tpAmb = StrToTipoAmbiente(a);
        p.CNPJCPF = DFeDistribuicaoCNPJouCPF(inf);
        p.chDFe = DFeDistribuicaoTexto(inf, QStringLiteral("ch") + T);
        p.dhEvento = DFeDistribuicaoDataHora(inf, "dhEvento");
        bool ok = true;
        p.tpEvento = StrToTipoEvento(ok, DFeDistribuicaoTexto(inf, "tpEvento"), T);
        p.nSeqEvento = DFeDistribuicaoInteiro(inf, "nSeqEvento");
        p.verEvento = DFeDistribuicaoTexto(inf, "verEvento");
        if (DFeDistribuicaoNo det = DFeDistribuicaoFilho(inf, "detEvento")) {
            TprocEvento_DetEvento& d = *p.detEvento;
            d.versao = DFeDistribuicaoAtributo(det, "versao");
            d.nProt = DFeDistribuicaoTexto(det, "nProt");
            d.xJust = DFeDistribuicaoTexto(det, "xJust");
            d.xCorrecao = DFeDistribuicaoTexto(det, "xCorrecao");
            d.descEvento = DFeDistribuicaoTexto(det, "descEvento");
            d.tpAutor = DFeDistribuicaoInteiro(det, "tpAutor");
            d.verAplic = DFeDistribuicaoTexto(det, "verAplic");
            if (DFeDistribuicaoNo cte = DFeDistribuicaoFilho(det, "CTe")) {
                d.CTe->chCTe = DFeDistribuicaoTexto(cte, "chCTe");
                if (const QString m = DFeDistribuicaoTexto(cte, "modal"); !m.isEmpty()) d.CTe->modal = StrToModal(m);
                d.CTe->dhEmi = DFeDistribuicaoDataHora(cte, "dhEmi");
                d.CTe->nProt = DFeDistribuicaoTexto(cte, "nProt");
                d.CTe->dhRecbto = DFeDistribuicaoDataHora(cte, "dhRecbto");
            }
            if (DFeDistribuicaoNo e = DFeDistribuicaoFilho(det, "emit")) {
                d.emit->CNPJ = DFeDistribuicaoTexto(e, "CNPJ");
                d.emit->IE = DFeDistribuicaoTexto(e, "IE");
                d.emit->xNome = DFeDistribuicaoTexto(e, "xNome");
            }
            d.itensAverbados->Clear();
            for (DFeDistribuicaoNo ia : det->Filhos().BuscarTodosNomeLocal(QStringLiteral("itensAverbados"))) {
                TitensAverbadosCollectionItem& i = *d.itensAverbados->New();
                i.dhEmbarque = DFeDistribuicaoDataHora(ia, "dhEmbarque");
                i.dhAverbacao = DFeDistribuicaoDataHora(ia, "dhAverbacao");
                i.nDue = DFeDistribuicaoTexto(ia, "nDue");
                i.nItem = DFeDistribuicaoInteiro(ia, "nItem");
                i.nItemDue = DFeDistribuicaoInteiro(ia, "nItemDue");
                i.qItem = DFeDistribuicaoTexto(ia, "qItem").toDouble();
                i.motAlteracao = DFeDistribuicaoInteiro(ia, "motAlteracao");
            }
        }
        for (const QString& nomeRet : QStringList{QStringLiteral("retEvento"), QStringLiteral("retEvento") + T}) {
            DFeDistribuicaoNo ri = DFeDistribuicaoFilho(DFeDistribuicaoFilho(raiz, nomeRet), "infEvento");
            if (!ri) continue;
            TprocEvento_RetInfEvento& r = *p.RetInfEvento;
            r.Id = DFeDistribuicaoAtributo(ri, "Id");
            if (const QString a = DFeDistribuicaoTexto(ri, "tpAmb"); !a.isEmpty()) r.tpAmb = StrToTipoAmbiente(a);
            r.verAplic = DFeDistribuicaoTexto(ri, "verAplic");
            r.cOrgao = DFeDistribuicaoInteiro(ri, "cOrgao");
            r.cStat = DFeDistribuicaoInteiro(ri, "cStat");
            r.xMotivo = DFeDistribuicaoTexto(ri, "xMotivo");
            r.chDFe = DFeDistribuicaoTexto(ri, QStringLiteral("ch") + T);
            bool ok2 = true;
            r.tpEvento = StrToTipoEvento(ok2, DFeDistribuicaoTexto(ri, "tpEvento"), T);
            r.xEvento = DFeDistribuicaoTexto(ri, "xEvento");
            r.nSeqEvento = DFeDistribuicaoInteiro(ri, "nSeqEvento");
            r.CNPJDest = DFeDistribuicaoTexto(ri, "CNPJDest");
            r.dhRegEvento = DFeDistribuicaoDataHora(ri, "dhRegEvento");
            r.nProt = DFeDistribuicaoTexto(ri, "nProt");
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
        DFeDistribuicaoNo raiz = doc.Raiz();
        if (!raiz)
            return true;
        versao = DFeDistribuicaoAtributo(raiz, "versao");
        if (const QString a = DFeDistribuicaoTexto(raiz, "tpAmb"); !a.isEmpty()) tpAmb = StrToTipoAmbiente(a);
        verAplic = DFeDistribuicaoTexto(raiz, "verAplic");
        cStat = DFeDistribuicaoInteiro(raiz, "cStat");
        xMotivo = DFeDistribuicaoTexto(raiz, "xMotivo");
        dhResp = DFeDistribuicaoDataHora(raiz, "dhResp");
        ultNSU = DFeDistribuicaoTexto(raiz, "ultNSU");
        maxNSU = DFeDistribuicaoTexto(raiz, "maxNSU");

        DFeDistribuicaoNo lote = DFeDistribuicaoFilho(raiz, "loteDistDFeInt");
        if (!lote)
            return true;
        docZip->Clear();
        for (DFeDistribuicaoNo dz : lote->Filhos().BuscarTodosNomeLocal(QStringLiteral("docZip"))) {
            TdocZipCollectionItem& item = *docZip->New();
            item.NSU = DFeDistribuicaoAtributo(dz, "NSU").trimmed();
            item.schema = StrToSchemaDFe(DFeDistribuicaoAtributo(dz, "schema"));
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
