#include "doda/dfe/nfe/DODaNFeInutNFe.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace doda {

namespace {

// A stored voiding larger than this is not one the authority or this program made.
constexpr qint64 kNFeInutNFeTamanhoMaximoArquivo = 16LL * 1024 * 1024;

QString NFeInutNFeElemento(const char* tag, const QString& valor)
{
    const QString t = QString::fromLatin1(tag);
    return u'<' + t + u'>' + valor + QStringLiteral("</") + t + u'>';
}

} // namespace

QString TinutNFe::GerarXML()
{
    const QString doc = OnlyCPFCNPJAlphaNum(CNPJ);
    // State 51 accepts a CPF; its identifier pads it to the fourteen places of a CNPJ.
    const bool cpf = cUF == 51 && doc.size() == 11;
    Id = QStringLiteral("ID") + Poem_Zeros(cUF, 2) + Poem_Zeros(ano, 4).mid(2, 2)
         + (cpf ? QStringLiteral("000") + doc : doc) + Poem_Zeros(mod, 2) + Poem_Zeros(serie, 3)
         + Poem_Zeros(nNFIni, 9) + Poem_Zeros(nNFFin, 9);
    if (ano > 2000) ano -= 2000;

    QString xml = QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") + ParseText(versao)
                  + QStringLiteral("\"><infInut Id=\"") + ParseText(Id) + QStringLiteral("\">")
                  + NFeInutNFeElemento("tpAmb", TipoAmbienteToStr(tpAmb)) + QStringLiteral("<xServ>INUTILIZAR</xServ>")
                  + NFeInutNFeElemento("cUF", QString::number(cUF)) + NFeInutNFeElemento("ano", QString::number(ano))
                  + NFeInutNFeElemento(cpf ? "CPF" : "CNPJ", doc) + NFeInutNFeElemento("mod", QString::number(mod))
                  + NFeInutNFeElemento("serie", QString::number(serie)) + NFeInutNFeElemento("nNFIni", QString::number(nNFIni))
                  + NFeInutNFeElemento("nNFFin", QString::number(nNFFin)) + NFeInutNFeElemento("xJust", ParseText(xJust))
                  + QStringLiteral("</infInut>");
    if (!Signature->URI.isEmpty()) xml += Signature->MontarXml();
    return xml + QStringLiteral("</inutNFe>");
}

bool TinutNFe::LerXML(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) throw EDODaException(QStringLiteral("Arquivo não encontrado"));
    if (f.size() > kNFeInutNFeTamanhoMaximoArquivo)
        throw EDODaException(QStringLiteral("Arquivo maior que o permitido: ") + QFileInfo(arquivo).fileName());
    return LerXMLFromString(QString::fromUtf8(f.readAll()));
}

bool TinutNFe::LerXMLFromString(const QString& xml)
{
    MsgErro.clear();
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(xml);
        if (const TDODaXmlNode* raiz = doc.Raiz()) {
            XML = xml;
            const TDODaXmlNode* pedido = raiz;
            if (raiz->GetNomeLocal().toLower() == u"procinutnfe") {
                versao = LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
                pedido = raiz->Filhos().BuscarNomeLocal(QStringLiteral("inutNFe"));
            }
            const TDODaXmlNode* inf = pedido ? pedido->Filhos().BuscarNomeLocal(QStringLiteral("infInut")) : nullptr;
            if (inf) {
                auto filho = [inf](const char* nome) { return inf->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)); };
                auto texto = [&](const char* nome) { return ConteudoDoNo(filho(nome), tcxTexto).toString(); };
                auto inteiro = [&](const char* nome) { return ConteudoDoNo(filho(nome), tcxInteiro).toInt(); };
                Id = LerAtributo(inf->Atributos().Buscar(QStringLiteral("Id")));
                tpAmb = StrToTipoAmbiente(texto("tpAmb"));
                cUF = inteiro("cUF");
                ano = inteiro("ano");
                mod = inteiro("mod");
                serie = inteiro("serie");
                nNFIni = inteiro("nNFIni");
                nNFFin = inteiro("nNFFin");
                CNPJ = filho("CNPJ") ? texto("CNPJ") : texto("CPF");
                xJust = texto("xJust");
                LerAssinatura(pedido->Filhos().Buscar(QStringLiteral("Signature")), *Signature);
            }
        }
    } catch (const std::exception& e) {
        MsgErro = QString::fromUtf8(e.what());
        return false;
    }

    TRetInutNFe ret;
    ret.XmlRetorno = xml;
    if (ret.LerXml()) {
        if (Id.isEmpty()) {
            Id = ret.Id;
            tpAmb = ret.tpAmb;
        }
        TRetInutNFe& r = *retInutNFe;
        r.Id = ret.Id;
        r.tpAmb = ret.tpAmb;
        r.verAplic = ret.verAplic;
        r.cStat = ret.cStat;
        r.xMotivo = ret.xMotivo;
        r.cUF = ret.cUF;
        r.xJust = ret.xJust;
        r.ano = ret.ano;
        r.CNPJ = ret.CNPJ;
        r.mod = ret.mod;
        r.serie = ret.serie;
        r.nNFIni = ret.nNFIni;
        r.nNFFin = ret.nNFFin;
        r.dhRecbto = ret.dhRecbto;
        r.nProt = ret.nProt;
        if (r.xJust.isEmpty()) r.xJust = xJust;
    }
    return true;
}

} // namespace doda
