#include "doda/dfe/base/DODaDFeComumProc.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

#include <QFile>
#include <QFileInfo>

namespace doda {

namespace {

// A stored document or answer larger than this is not one the authority made.
constexpr qint64 kDFeComumProcTamanhoMaximoArquivo = 64LL * 1024 * 1024;

const TDODaXmlNode* DFeComumProcFilho(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr;
}

QString DFeComumProcTexto(const TDODaXmlNode* pai, const QString& nome) { return ConteudoDoNo(DFeComumProcFilho(pai, nome), tcxTexto).toString(); }

int DFeComumProcInteiro(const TDODaXmlNode* pai, const QString& nome)
{
    return ConteudoDoNo(DFeComumProcFilho(pai, nome), tcxInteiro).toInt();
}

QDateTime DFeComumProcDataHora(const TDODaXmlNode* pai, const QString& nome)
{
    const TDODaXmlNode* no = DFeComumProcFilho(pai, nome);
    if (!no || no->GetConteudo().trimmed().isEmpty()) return {};
    return ConteudoDoNo(no, tcxDataHora).toDateTime();
}

TDODaTipoAmbiente Ambiente(const TDODaXmlNode* pai)
{
    const QString codigo = DFeComumProcTexto(pai, QStringLiteral("tpAmb"));
    return codigo.isEmpty() ? TDODaTipoAmbiente::taProducao : StrToTipoAmbiente(codigo);
}

QString DFeComumProcVersao(const TDODaXmlNode* no) { return LerAtributo(no->Atributos().Buscar(QStringLiteral("versao"))); }

QString LerArquivoTexto(const QString& caminho)
{
    QFile f(caminho);
    if (caminho.isEmpty() || !f.exists()) throw EDODaException(QStringLiteral("Arquivo não encontrado"));
    if (f.size() > kDFeComumProcTamanhoMaximoArquivo)
        throw EDODaException(QStringLiteral("Arquivo maior que o permitido: ") + QFileInfo(caminho).fileName());
    if (!f.open(QIODevice::ReadOnly)) throw EDODaException(QStringLiteral("Arquivo não encontrado"));
    return QString::fromUtf8(f.readAll());
}

void ExigirArquivo(const QString& caminho)
{
    if (!QFileInfo::exists(caminho)) throw EDODaException(QStringLiteral("Arquivo não encontrado"));
    if (QFileInfo(caminho).size() > kDFeComumProcTamanhoMaximoArquivo)
        throw EDODaException(QStringLiteral("Arquivo maior que o permitido: ") + QFileInfo(caminho).fileName());
}

QString Aspas(const QString& valor) { return QLatin1Char('"') + valor + QLatin1Char('"'); }

} // namespace

// Answers -----------------------------------------------------------------------------------------

bool TretEnvDFe::InterpretarXml()
{
    MsgErro.clear();
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        if (const TDODaXmlNode* raiz = doc.Raiz()) {
            versao = DFeComumProcVersao(raiz);
            tpAmb = Ambiente(raiz);
            cUF = DFeComumProcInteiro(raiz, QStringLiteral("cUF"));
            verAplic = DFeComumProcTexto(raiz, QStringLiteral("verAplic"));
            cStat = DFeComumProcInteiro(raiz, QStringLiteral("cStat"));
            xMotivo = DFeComumProcTexto(raiz, QStringLiteral("xMotivo"));
            if (const TDODaXmlNode* rec = DFeComumProcFilho(raiz, QStringLiteral("infRec"))) {
                infRec->nRec = DFeComumProcTexto(rec, QStringLiteral("nRec"));
                infRec->dhRecbto = DFeComumProcDataHora(rec, QStringLiteral("dhRecbto"));
                infRec->tMed = DFeComumProcInteiro(rec, QStringLiteral("tMed"));
            }
        }
        return true;
    } catch (const std::exception& e) {
        MsgErro = QString::fromUtf8(e.what());
        return false;
    }
}

bool TRetConsReciDFe::InterpretarXml()
{
    MsgErro.clear();
    if (XmlRetorno.isEmpty()) return true;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        ProtDFe->Clear();
        if (!raiz) return true;
        versao = DFeComumProcVersao(raiz);
        tpAmb = Ambiente(raiz);
        verAplic = DFeComumProcTexto(raiz, QStringLiteral("verAplic"));
        nRec = DFeComumProcTexto(raiz, QStringLiteral("nRec"));
        cStat = DFeComumProcInteiro(raiz, QStringLiteral("cStat"));
        xMotivo = DFeComumProcTexto(raiz, QStringLiteral("xMotivo"));
        cUF = DFeComumProcInteiro(raiz, QStringLiteral("cUF"));
        cMsg = DFeComumProcInteiro(raiz, QStringLiteral("cMsg"));
        xMsg = DFeComumProcTexto(raiz, QStringLiteral("xMsg"));

        const QString ch = QStringLiteral("ch") + TagDFe;
        for (const TDODaXmlNode* prot : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("prot") + TagDFe)) {
            TProtDFeCollectionItem* item = ProtDFe->New();
            item->XmlProtDFe = prot->GetXmlExterno();
            const TDODaXmlNode* inf = DFeComumProcFilho(prot, QStringLiteral("infProt"));
            if (!inf) continue;
            item->Id = LerAtributo(inf->Atributos().Buscar(QStringLiteral("Id")));
            item->tpAmb = Ambiente(inf);
            item->verAplic = DFeComumProcTexto(inf, QStringLiteral("verAplic"));
            item->chDFe = DFeComumProcTexto(inf, ch);
            item->dhRecbto = DFeComumProcDataHora(inf, QStringLiteral("dhRecbto"));
            item->nProt = DFeComumProcTexto(inf, QStringLiteral("nProt"));
            item->digVal = DFeComumProcTexto(inf, QStringLiteral("digVal"));
            item->cStat = DFeComumProcInteiro(inf, QStringLiteral("cStat"));
            item->xMotivo = DFeComumProcTexto(inf, QStringLiteral("xMotivo"));
            item->cMsg = DFeComumProcInteiro(inf, QStringLiteral("cMsg"));
            item->xMsg = DFeComumProcTexto(inf, QStringLiteral("xMsg"));
        }
        return true;
    } catch (const std::exception& e) {
        ProtDFe->Clear(); // a list read half-way is not the authority's answer
        MsgErro = QString::fromUtf8(e.what());
        return false;
    }
}

// Processed document --------------------------------------------------------------------------------

TProcDFe::TProcDFe(const QString& versao_, const QString& namespaceDecl, const QString& tagProc, const QString& tagDFe)
    : versao(versao_), Namespace(namespaceDecl), TagProc(tagProc), TagDFe(tagDFe)
{
}

QString TProcDFe::Juntar() const
{
    if (XmlDFe.isEmpty() || XmlProt.isEmpty() || TagDFe.isEmpty()) return QString();
    const QString inicio = QLatin1Char('<') + TagDFe + QStringLiteral(" xmlns");
    const QString fim = QStringLiteral("</") + TagDFe + QLatin1Char('>');
    const qsizetype a = XmlDFe.indexOf(inicio);
    if (a < 0) return QString();
    const qsizetype b = XmlDFe.indexOf(fim, a + inicio.size());
    if (b < 0) return QString();
    const QString corpo = XmlDFe.mid(a + inicio.size(), b - a - inicio.size());
    return QLatin1Char('<') + TagProc + QLatin1Char(' ') + Namespace + QStringLiteral(" versao=") + Aspas(versao) +
           QLatin1Char('>') + inicio + corpo + fim + XmlProt + QStringLiteral("</") + TagProc + QLatin1Char('>');
}

QString TProcDFe::MontarXml()
{
    if (!XmlDFe.isEmpty() || !XmlProt.isEmpty()) return Juntar();

    nProt = OnlyNumber(nProt);
    const QString documento = LerArquivoTexto(ArquivoDFe);
    chDFe = RetornarConteudoEntre(documento, QStringLiteral("Id=\"") + TagDFe, QStringLiteral("\""));
    if (chDFe.trimmed().isEmpty())
        throw EDODaException(QStringLiteral("Numero da chave da DFe:") + QStringLiteral("Nenhum valor informado"));

    QString protocolo;
    if (!ArquivoRetRecibo.isEmpty())
        protocolo = ProtocoloDoRecibo();
    else if (!ArquivoRetConsSit.isEmpty())
        protocolo = ProtocoloDaConsulta();
    else
        protocolo = ProtocoloDosCampos();

    XmlDFe = documento;
    XmlProt = protocolo;
    return Juntar();
}

// The protocol of this document in a saved receipt-query answer; empty when it is not there or
// the answer cannot be read.
QString TProcDFe::ProtocoloDoRecibo()
{
    ExigirArquivo(ArquivoRetRecibo);
    try {
        TDODaXmlDocument doc;
        doc.CarregarArquivo(ArquivoRetRecibo);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return QString();
        for (const TDODaXmlNode* prot : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("prot") + TagDFe)) {
            const TDODaXmlNode* inf = DFeComumProcFilho(prot, QStringLiteral("infProt"));
            // Only the protocol of this very document is joined to it.
            if (DFeComumProcTexto(inf, QStringLiteral("ch") + TagDFe) != chDFe) continue;
            nProt = DFeComumProcTexto(inf, QStringLiteral("nProt"));
            if (nProt.trimmed().isEmpty()) return QString();
            QString xml = prot->GetXmlExterno();
            if (!xml.contains(QStringLiteral("infProt Id")))
                xml.replace(QStringLiteral("<infProt>"), QStringLiteral("<infProt Id=") + Aspas(QStringLiteral("ID") + nProt) +
                                                             QLatin1Char('>'));
            return xml;
        }
        return QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// The protocol rebuilt from a saved situation-query answer.
QString TProcDFe::ProtocoloDaConsulta()
{
    const QString xml = LerArquivoTexto(ArquivoRetConsSit);
    const QString cStatTexto = RetornarConteudoEntre(xml, QStringLiteral("<cStat>"), QStringLiteral("</cStat>"));
    const bool cancelado = cStatTexto == QLatin1String("101") || cStatTexto == QLatin1String("151") ||
                           cStatTexto == QLatin1String("155");
    const QString fonte = cancelado ? RetornarConteudoEntre(xml, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                    : RetornarConteudoEntre(xml, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    const auto elemento = [](const QString& origem, const QString& nome) -> QString {
        return QLatin1Char('<') + nome + QLatin1Char('>') +
               RetornarConteudoEntre(origem, QLatin1Char('<') + nome + QLatin1Char('>'), QStringLiteral("</") + nome + QLatin1Char('>')) +
               QStringLiteral("</") + nome + QLatin1Char('>');
    };
    const QString numero =
        RetornarConteudoEntre(fonte, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
    return QStringLiteral("<prot") + TagDFe + QStringLiteral(" versao=") + Aspas(versao) + QLatin1Char('>') +
           QStringLiteral("<infProt Id=") + Aspas(QStringLiteral("ID") + numero) + QLatin1Char('>') +
           elemento(xml, QStringLiteral("tpAmb")) + elemento(xml, QStringLiteral("verAplic")) +
           elemento(xml, QStringLiteral("ch") + TagDFe) + elemento(fonte, QStringLiteral("dhRecbto")) +
           elemento(fonte, QStringLiteral("nProt")) + elemento(xml, QStringLiteral("digVal")) +
           elemento(xml, QStringLiteral("cStat")) + elemento(xml, QStringLiteral("xMotivo")) +
           elemento(xml, QStringLiteral("cMsg")) + elemento(xml, QStringLiteral("xMsg")) + QStringLiteral("</infProt>") +
           QStringLiteral("</prot") + TagDFe + QLatin1Char('>');
}

// The protocol built from the fields; their texts are escaped, so a reason holding "&" still
// gives well-formed XML.
QString TProcDFe::ProtocoloDosCampos() const
{
    const QString uf = verAplic.startsWith(QLatin1String("SV")) ? QStringLiteral("SV")
                                                                 : CodigoUFparaUF(chDFe.left(2).toInt());
    const QString momento = dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(uf, dhRecbto);
    const QString ch = QStringLiteral("ch") + TagDFe;
    return QStringLiteral("<prot") + TagDFe + QStringLiteral(" versao=") + Aspas(versao) + QLatin1Char('>') +
           QStringLiteral("<infProt Id=") + Aspas(QStringLiteral("ID") + nProt) + QLatin1Char('>') +
           QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb>") +
           QStringLiteral("<verAplic>") + ParseText(verAplic) + QStringLiteral("</verAplic>") +
           QLatin1Char('<') + ch + QLatin1Char('>') + ParseText(chDFe) + QStringLiteral("</") + ch + QLatin1Char('>') +
           QStringLiteral("<dhRecbto>") + momento + QStringLiteral("</dhRecbto>") +
           QStringLiteral("<nProt>") + ParseText(nProt) + QStringLiteral("</nProt>") +
           QStringLiteral("<digVal>") + ParseText(digVal) + QStringLiteral("</digVal>") +
           QStringLiteral("<cStat>") + QString::number(cStat) + QStringLiteral("</cStat>") +
           QStringLiteral("<xMotivo>") + ParseText(xMotivo) + QStringLiteral("</xMotivo>") +
           QStringLiteral("<cMsg>") + QString::number(cMsg) + QStringLiteral("</cMsg>") +
           QStringLiteral("<xMsg>") + ParseText(xMsg) + QStringLiteral("</xMsg>") +
           QStringLiteral("</infProt>") + QStringLiteral("</prot") + TagDFe + QLatin1Char('>');
}

} // namespace doda
