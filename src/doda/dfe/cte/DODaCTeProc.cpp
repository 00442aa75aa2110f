#include "doda/dfe/cte/DODaCTeProc.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"

#include <QFile>

namespace doda::cte {

namespace {

const QString kNamespaceCTeProc = QStringLiteral("http://www.portalfiscal.inf.br/cte");

bool LerArquivoCTeProc(const QString& arquivo, QString& texto)
{
    if (arquivo.isEmpty()) return false;
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    texto = QString::fromUtf8(f.readAll());
    return true;
}

// The key of the first Id attribute that begins with "CTe".
QString ChaveDoDocumentoCTeProc(const QString& xml)
{
    const QString marca = QStringLiteral("Id=\"CTe");
    const qsizetype i = xml.indexOf(marca);
    if (i < 0) return QString();
    const qsizetype inicio = i + marca.size();
    const qsizetype fim = xml.indexOf(u'"', inicio);
    return fim < 0 ? QString() : xml.mid(inicio, fim - inicio);
}

QString ElementoCTeProc(const QString& nome, const QString& conteudo)
{
    return u'<' + nome + u'>' + conteudo + QStringLiteral("</") + nome + u'>';
}

} // namespace

TProcCTe::TProcCTe() : TProcDFe(QString(), QString(), QStringLiteral("cteProc"), QStringLiteral("CTe")) {}

QString TProcCTe::ProtocoloDosCampos() const
{
    QString prot = QStringLiteral("<protCTe versao=\"") + versao + QStringLiteral("\"><infProt");
    if (!Id.isEmpty()) prot += QStringLiteral(" Id=\"") + Id + u'"';
    prot += u'>';
    prot += ElementoCTeProc(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb));
    prot += ElementoCTeProc(QStringLiteral("verAplic"), verAplic);
    prot += ElementoCTeProc(QStringLiteral("chCTe"), chDFe);
    prot += ElementoCTeProc(QStringLiteral("dhRecbto"),
                            dhRecbto.isValid() ? dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString());
    prot += ElementoCTeProc(QStringLiteral("nProt"), nProt);
    prot += ElementoCTeProc(QStringLiteral("digVal"), digVal);
    prot += ElementoCTeProc(QStringLiteral("cStat"), QString::number(cStat));
    prot += ElementoCTeProc(QStringLiteral("xMotivo"), xMotivo);
    prot += QStringLiteral("</infProt>");
    if (cMsg > 0 || !xMsg.isEmpty())
        prot += QStringLiteral("<infFisco>") + ElementoCTeProc(QStringLiteral("cMsg"), QString::number(cMsg)) +
                ElementoCTeProc(QStringLiteral("xMsg"), xMsg) + QStringLiteral("</infFisco>");
    return prot + QStringLiteral("</protCTe>");
}

void TProcCTe::LerArquivos()
{
    TGerador& g = *Gerador;
    nProt.clear();
    QString protocolo;
    QString documento;
    if (!LerArquivoCTeProc(ArquivoDFe, documento))
        g.IncluirAlerta(QStringLiteral("XR04"), QStringLiteral("CTe"), QStringLiteral("Arquivo não encontrado"),
                        QStringLiteral("CTe"));
    chDFe = ChaveDoDocumentoCTeProc(documento);
    if (chDFe.trimmed().isEmpty())
        g.IncluirAlerta(QStringLiteral("XR01"), QStringLiteral("ID/CTe"), QStringLiteral("Nenhum valor informado"),
                        QStringLiteral("Numero da chave do CTe"));

    bool lido = false;
    if (ArquivoRetRecibo.isEmpty() && ArquivoRetConsSit.isEmpty()) {
        if (!chDFe.isEmpty() || !nProt.isEmpty())
            lido = true;
        else
            g.IncluirAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"),
                            QStringLiteral("Arquivo não encontrado"), QStringLiteral("RECIBO/SITUAÇÃO"));
    }
    if (!ArquivoRetRecibo.isEmpty() && ArquivoRetConsSit.isEmpty() && !lido) {
        QString recibo;
        if (LerArquivoCTeProc(ArquivoRetRecibo, recibo)) {
            qsizetype pos = 0;
            while (true) {
                const qsizetype i = recibo.indexOf(QStringLiteral("<protCTe"), pos);
                if (i < 0) break;
                const qsizetype f = recibo.indexOf(QStringLiteral("</protCTe>"), i);
                if (f < 0) break;
                pos = f + 10;
                const QString grupo = recibo.mid(i, pos - i);
                if (RetornarConteudoEntre(grupo, QStringLiteral("<chCTe>"), QStringLiteral("</chCTe>")) == chDFe)
                    nProt = RetornarConteudoEntre(grupo, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
                if (!nProt.trimmed().isEmpty()) {
                    protocolo = grupo;
                    g.ListaDeAlertas.clear();
                    break;
                }
                g.IncluirAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/CTe"),
                                QStringLiteral("Nenhum valor informado"), QStringLiteral("Numero do protocolo"));
            }
        } else {
            g.IncluirAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("Arquivo não encontrado"),
                            QStringLiteral("PROTOCOLO"));
        }
    }
    if (ArquivoRetRecibo.isEmpty() && !ArquivoRetConsSit.isEmpty() && !lido) {
        QString situacao;
        if (LerArquivoCTeProc(ArquivoRetConsSit, situacao)) {
            const QString status =
                RetornarConteudoEntre(situacao, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
            QString parte;
            if (status == QStringLiteral("101"))
                parte = RetornarConteudoEntre(situacao, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"));
            if (parte.isEmpty())
                parte = RetornarConteudoEntre(situacao, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
            auto campo = [&](const char* nome) {
                const QString n = QString::fromLatin1(nome);
                return RetornarConteudoEntre(parte, u'<' + n + u'>', QStringLiteral("</") + n + u'>');
            };
            const QString id = RetornarConteudoEntre(parte, QStringLiteral("Id=\""), QStringLiteral("\""));
            protocolo = QStringLiteral("<protCTe versao=\"") + versao + QStringLiteral("\"><infProt");
            if (!id.isEmpty()) protocolo += QStringLiteral(" Id=\"") + id + u'"';
            protocolo += u'>';
            for (const char* nome : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
                protocolo += ElementoCTeProc(QString::fromLatin1(nome), campo(nome));
            protocolo += QStringLiteral("</infProt>");
            if (!campo("cMsg").isEmpty())
                protocolo += QStringLiteral("<infFisco>") + ElementoCTeProc(QStringLiteral("cMsg"), campo("cMsg")) +
                             ElementoCTeProc(QStringLiteral("xMsg"), campo("xMsg")) + QStringLiteral("</infFisco>");
            protocolo += QStringLiteral("</protCTe>");
        } else {
            g.IncluirAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), QStringLiteral("Arquivo não encontrado"),
                            QStringLiteral("SITUAÇÃO"));
        }
    }
    if (lido) protocolo = ProtocoloDosCampos();
    XmlDFe = documento;
    XmlProt = protocolo;
}

bool TProcCTe::GerarXML()
{
    TGerador& g = *Gerador;
    g.ListaDeAlertas.clear();
    if (XmlDFe.isEmpty() && XmlProt.isEmpty()) LerArquivos();

    if (g.ListaDeAlertas.isEmpty() && !XmlDFe.isEmpty() && !XmlProt.isEmpty()) {
        chDFe = ChaveDoDocumentoCTeProc(XmlDFe);
        bool ok = false;
        int modelo = ModeloDaChave(chDFe).toInt(&ok);
        if (!ok) modelo = 57;

        QString raiz;
        QString elemento;
        auto copiar = [&](const QString& tag) {
            elemento = u'<' + tag + QStringLiteral(" xmlns") +
                       RetornarConteudoEntre(XmlDFe, u'<' + tag + QStringLiteral(" xmlns"), QStringLiteral("</") + tag + u'>') +
                       QStringLiteral("</") + tag + u'>';
        };
        if (modelo == 64) {
            raiz = QStringLiteral("GTVeProc");
            copiar(QStringLiteral("GTVe"));
        } else if (modelo == 67) {
            raiz = QStringLiteral("cteOSProc");
            copiar(QStringLiteral("CTeOS"));
        } else if (!RetornarConteudoEntre(XmlDFe, QStringLiteral("<CTe xmlns"), QStringLiteral("</CTe>")).isEmpty()) {
            raiz = QStringLiteral("cteProc");
            copiar(QStringLiteral("CTe"));
        } else {
            raiz = QStringLiteral("cteSimpProc");
            copiar(QStringLiteral("CTeSimp"));
        }
        g.ArquivoFormatoXML.clear();
        g.ArquivoFormatoXML = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        g.ArquivoFormatoXML += u'<' + raiz + QStringLiteral(" versao=\"") + versao + QStringLiteral("\" xmlns=\"") +
                               kNamespaceCTeProc + QStringLiteral("\">");
        g.ArquivoFormatoXML += elemento + XmlProt + QStringLiteral("</") + raiz + u'>';
    }
    return g.ListaDeAlertas.isEmpty();
}

} // namespace doda::cte
