#include "doda/dfe/nfe/DODaNFeConsultas.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"

#include <exception>

namespace doda {

namespace {

const QString kNFeConsultasNFeNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

const TDODaXmlNode* Filho(const TDODaXmlNode* pai, const char* nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)) : nullptr;
}
QString Texto(const TDODaXmlNode* pai, const char* nome) { return ConteudoDoNo(Filho(pai, nome), tcxTexto).toString(); }
int Inteiro(const TDODaXmlNode* pai, const char* nome) { return ConteudoDoNo(Filho(pai, nome), tcxInteiro).toInt(); }
QDateTime DataHora(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, nome), tcxDataHora).toDateTime();
}
QString Versao(const TDODaXmlNode* no)
{
    return no ? LerAtributo(no->Atributos().Buscar(QStringLiteral("versao"))) : QString();
}
// The environment when the element has one; an unknown code raises.
void LerAmbiente(const TDODaXmlNode* pai, TDODaTipoAmbiente& tpAmb)
{
    if (const QString t = Texto(pai, "tpAmb"); !t.isEmpty()) tpAmb = StrToTipoAmbiente(t);
}

QString Abertura(const char* raiz, const QString& versao)
{
    return QStringLiteral("<%1 xmlns=\"%2\" versao=\"%3\">").arg(QString::fromLatin1(raiz), kNFeConsultasNFeNamespace, ParseText(versao));
}

template <class F>
bool Interpretar(const QString& xml, QString& msgErro, F&& ler)
{
    msgErro.clear();
    if (xml.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(xml);
        return ler(doc.Raiz());
    } catch (const std::exception& e) {
        msgErro = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace

QString TConsSitNFe::GerarXML() const
{
    return Abertura("consSitNFe", versao) + QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb)
           + QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chNFe>") + ParseText(chNFe)
           + QStringLiteral("</chNFe></consSitNFe>");
}

TRetConsSitNFe::TRetConsSitNFe(const QString& versaoProt)
    : protNFe(std::make_unique<TProcDFe>(versaoProt, QStringLiteral("xmlns=\"") + kNFeConsultasNFeNamespace + u'"',
                                         QStringLiteral("nfeProc"), QStringLiteral("NFe")))
{
}

bool TRetConsSitNFe::LerXml()
{
    return Interpretar(XmlRetorno, MsgErro, [this](const TDODaXmlNode* raiz) {
        versao = Versao(raiz);
        verAplic = Texto(raiz, "verAplic");
        LerAmbiente(raiz, tpAmb);
        cUF = Inteiro(raiz, "cUF");
        nRec = Texto(raiz, "nRec");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        dhRecbto = DataHora(raiz, "dhRecbto");
        chNFe = Texto(raiz, "chNFe");

        if (cStat == 100 || cStat == 101 || cStat == 104 || cStat == 150 || cStat == 151 || cStat == 155) {
            if (const TDODaXmlNode* prot = Filho(raiz, "protNFe")) {
                XMLprotNFe = prot->GetXmlExterno();
                if (const TDODaXmlNode* inf = Filho(prot, "infProt")) {
                    LerAmbiente(inf, protNFe->tpAmb);
                    protNFe->verAplic = Texto(inf, "verAplic");
                    protNFe->chDFe = Texto(inf, "chNFe");
                    protNFe->dhRecbto = DataHora(inf, "dhRecbto");
                    protNFe->nProt = Texto(inf, "nProt");
                    protNFe->digVal = Texto(inf, "digVal");
                    protNFe->cStat = Inteiro(inf, "cStat");
                    protNFe->xMotivo = Texto(inf, "xMotivo");
                    protNFe->cMsg = Inteiro(inf, "cMsg");
                    protNFe->xMsg = Texto(inf, "xMsg");
                }
            }
        }
        retCancNFe->cStat = 0;
        if (cStat == 101 || cStat == 151 || cStat == 155) {
            if (const TDODaXmlNode* inf = Filho(Filho(raiz, "retCancNFe"), "infCanc")) {
                LerAmbiente(inf, retCancNFe->tpAmb);
                retCancNFe->verAplic = Texto(inf, "verAplic");
                retCancNFe->cStat = Inteiro(inf, "cStat");
                retCancNFe->xMotivo = Texto(inf, "xMotivo");
                retCancNFe->cUF = Inteiro(inf, "cUF");
                retCancNFe->chNFe = Texto(inf, "chNFe");
                retCancNFe->dhRecbto = DataHora(inf, "dhRecbto");
                retCancNFe->nProt = Texto(inf, "nProt");
            }
        }
        procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
        for (const TDODaXmlNode* proc : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("procEventoNFe"))) {
            TRetEventoNFe& leitor = *procEventoNFe->New()->RetEventoNFe;
            leitor.XmlRetorno = proc->GetXmlExterno();
            leitor.XML = leitor.XmlRetorno;
            // An event that cannot be read makes the whole answer unread, not half-read.
            if (!leitor.LerXml()) {
                MsgErro = leitor.MsgErro;
                return false;
            }
        }
        return true;
    });
}

bool TRetInutNFe::LerXml()
{
    return Interpretar(XmlRetorno, MsgErro, [this](const TDODaXmlNode* raiz) {
        versao = Versao(raiz);
        const TDODaXmlNode* ret = Filho(raiz, "retInutNFe");
        const TDODaXmlNode* inf = Filho(ret ? ret : raiz, "infInut");
        if (!inf) return true;
        Id = LerAtributo(inf->Atributos().Buscar(QStringLiteral("Id")));
        LerAmbiente(inf, tpAmb);
        verAplic = Texto(inf, "verAplic");
        cStat = Inteiro(inf, "cStat");
        xMotivo = Texto(inf, "xMotivo");
        cUF = Inteiro(inf, "cUF");
        ano = Inteiro(inf, "ano");
        CNPJ = Filho(inf, "CNPJ") ? Texto(inf, "CNPJ") : Texto(inf, "CPF");
        mod = Inteiro(inf, "mod");
        serie = Inteiro(inf, "serie");
        nNFIni = Inteiro(inf, "nNFIni");
        nNFFin = Inteiro(inf, "nNFFin");
        dhRecbto = DataHora(inf, "dhRecbto");
        nProt = Texto(inf, "nProt");
        xJust = Texto(inf, "xJust");
        return true;
    });
}

QString TAdmCSCNFCe::GerarXML() const
{
    QString xml = Abertura("admCscNFCe", versao) + QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb)
                  + QStringLiteral("</tpAmb><indOp>") + IndOperacaoToStr(indOp) + QStringLiteral("</indOp><raizCNPJ>")
                  + ParseText(raizCNPJ) + QStringLiteral("</raizCNPJ>");
    if (indOp == TdfeIndOperacao::ioRevogaCSC)
        xml += QStringLiteral("<dadosCsc><idCsc>") + Poem_Zeros(idCsc, 6) + QStringLiteral("</idCsc><codigoCsc>")
               + ParseText(codigoCsc) + QStringLiteral("</codigoCsc></dadosCsc>");
    return xml + QStringLiteral("</admCscNFCe>");
}

bool TRetAdmCSCNFCe::LerXml()
{
    return Interpretar(XmlRetorno, MsgErro, [this](const TDODaXmlNode* raiz) {
        versao = Versao(raiz);
        LerAmbiente(raiz, tpAmb);
        bool ok = false;
        if (const QString t = Texto(raiz, "indOp"); !t.isEmpty()) indOp = StrToIndOperacao(ok, t);
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        dadosCsc->Clear();
        for (const TDODaXmlNode* dados : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("dadosCsc"))) {
            auto* item = dadosCsc->New();
            item->idCsc = Inteiro(dados, "idCsc");
            item->codigoCsc = Texto(dados, "codigoCsc");
        }
        return true;
    });
}

} // namespace doda
