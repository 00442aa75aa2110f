#include "doda/dfe/base/DODaDFeComumRetornos.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

namespace doda {

namespace {

const TDODaXmlNode* DFeComumRetornosFilho(const TDODaXmlNode* pai, const char* nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)) : nullptr;
}

QString DFeComumRetornosTexto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(DFeComumRetornosFilho(pai, nome), tcxTexto).toString();
}

int DFeComumRetornosInteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(DFeComumRetornosFilho(pai, nome), tcxInteiro).toInt();
}

QDateTime DFeComumRetornosDataHora(const TDODaXmlNode* pai, const char* nome, TTipoCampoXml tipo)
{
    const TDODaXmlNode* no = DFeComumRetornosFilho(pai, nome);
    if (!no || no->GetConteudo().trimmed().isEmpty())
        return {};
    return ConteudoDoNo(no, tipo).toDateTime();
}

QString ComZeros(const QString& valor, int tamanho)
{
    return valor.isEmpty() ? valor : valor.rightJustified(tamanho, QLatin1Char('0'));
}

// Loads an answer and hands its root element, when there is one, to `ler`: false for an empty
// answer or any failure, true otherwise.
template <class Leitura>
bool InterpretarRetorno(const QString& xml, Leitura&& ler)
{
    if (xml.isEmpty())
        return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(xml);
        if (const TDODaXmlNode* raiz = doc.Raiz())
            ler(raiz);
        return true;
    } catch (...) {
        return false;
    }
}

QString DFeComumRetornosVersao(const TDODaXmlNode* raiz)
{
    return LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
}

} // namespace

bool TRetConsStatServ::InterpretarXml()
{
    return InterpretarRetorno(XmlRetorno, [this](const TDODaXmlNode* raiz) {
        versao = DFeComumRetornosVersao(raiz);
        tpAmb = StrToTipoAmbiente(DFeComumRetornosTexto(raiz, "tpAmb"));
        verAplic = DFeComumRetornosTexto(raiz, "verAplic");
        cStat = DFeComumRetornosInteiro(raiz, "cStat");
        xMotivo = DFeComumRetornosTexto(raiz, "xMotivo");
        cUF = DFeComumRetornosInteiro(raiz, "cUF");
        dhRecbto = DFeComumRetornosDataHora(raiz, "dhRecbto", tcxDataHora);
        tMed = DFeComumRetornosInteiro(raiz, "tMed");
        dhRetorno = DFeComumRetornosDataHora(raiz, "dhRetorno", tcxDataHora);
        xObs = DFeComumRetornosTexto(raiz, "xObs");
    });
}

TInfCadCollectionItem* TInfCadCollection::New()
{
    FItens.push_back(std::make_unique<TInfCadCollectionItem>());
    return FItens.back().get();
}

bool TRetConsCad::InterpretarXml()
{
    return InterpretarRetorno(XmlRetorno, [this](const TDODaXmlNode* raiz) {
        versao = DFeComumRetornosVersao(raiz);
        const TDODaXmlNode* infCons = DFeComumRetornosFilho(raiz, "infCons");
        if (!infCons)
            return;
        CNPJ = ComZeros(DFeComumRetornosTexto(infCons, "CNPJ"), 14);
        CPF = ComZeros(DFeComumRetornosTexto(infCons, "CPF"), 11);
        verAplic = DFeComumRetornosTexto(infCons, "verAplic");
        cStat = DFeComumRetornosInteiro(infCons, "cStat");
        xMotivo = DFeComumRetornosTexto(infCons, "xMotivo");
        UF = DFeComumRetornosTexto(infCons, "UF");
        IE = DFeComumRetornosTexto(infCons, "IE");
        dhCons = DFeComumRetornosDataHora(infCons, "dhCons", tcxDataHora);
        cUF = DFeComumRetornosInteiro(infCons, "cUF");

        InfCad.Clear();
        for (const TDODaXmlNode* no : infCons->Filhos().BuscarTodosNomeLocal(QStringLiteral("infCad"))) {
            TInfCadCollectionItem* item = InfCad.New();
            item->CNPJ = ComZeros(DFeComumRetornosTexto(no, "CNPJ"), 14);
            item->CPF = ComZeros(DFeComumRetornosTexto(no, "CPF"), 11);
            item->IE = DFeComumRetornosTexto(no, "IE");
            item->UF = DFeComumRetornosTexto(no, "UF");
            item->cSit = DFeComumRetornosInteiro(no, "cSit");
            item->indCredNFe = DFeComumRetornosInteiro(no, "indCredNFe");
            item->indCredCTe = DFeComumRetornosInteiro(no, "indCredCTe");
            item->xNome = DFeComumRetornosTexto(no, "xNome");
            item->xFant = DFeComumRetornosTexto(no, "xFant");
            item->xRegApur = DFeComumRetornosTexto(no, "xRegApur");
            item->CNAE = DFeComumRetornosInteiro(no, "CNAE");
            item->dIniAtiv = DFeComumRetornosDataHora(no, "dIniAtiv", tcxData);
            item->dUltSit = DFeComumRetornosDataHora(no, "dUltSit", tcxData);
            item->dBaixa = DFeComumRetornosDataHora(no, "dBaixa", tcxData);
            item->IEUnica = DFeComumRetornosTexto(no, "IEUnica");
            item->IEAtual = DFeComumRetornosTexto(no, "IEAtual");
            if (const TDODaXmlNode* ender = DFeComumRetornosFilho(no, "ender")) {
                item->xLgr = DFeComumRetornosTexto(ender, "xLgr");
                item->nro = DFeComumRetornosTexto(ender, "nro");
                item->xCpl = DFeComumRetornosTexto(ender, "xCpl");
                item->xBairro = DFeComumRetornosTexto(ender, "xBairro");
                item->cMun = DFeComumRetornosInteiro(ender, "cMun");
                item->xMun = DFeComumRetornosTexto(ender, "xMun");
                item->CEP = DFeComumRetornosTexto(ender, "CEP");
            }
        }
    });
}

} // namespace doda
