#include "doda/dfe/base/DODaDFeComumRetornos.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

namespace doda {

namespace {

const TDODaXmlNode* Filho(const TDODaXmlNode* pai, const char* nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)) : nullptr;
}

QString Texto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, nome), tcxTexto).toString();
}

int Inteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, nome), tcxInteiro).toInt();
}

QDateTime DataHora(const TDODaXmlNode* pai, const char* nome, TTipoCampoXml tipo)
{
    const TDODaXmlNode* no = Filho(pai, nome);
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

QString Versao(const TDODaXmlNode* raiz)
{
    return LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
}

} // namespace

bool TRetConsStatServ::InterpretarXml()
{
    return InterpretarRetorno(XmlRetorno, [this](const TDODaXmlNode* raiz) {
        versao = Versao(raiz);
        tpAmb = StrToTipoAmbiente(Texto(raiz, "tpAmb"));
        verAplic = Texto(raiz, "verAplic");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        cUF = Inteiro(raiz, "cUF");
        dhRecbto = DataHora(raiz, "dhRecbto", tcxDataHora);
        tMed = Inteiro(raiz, "tMed");
        dhRetorno = DataHora(raiz, "dhRetorno", tcxDataHora);
        xObs = Texto(raiz, "xObs");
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
        versao = Versao(raiz);
        const TDODaXmlNode* infCons = Filho(raiz, "infCons");
        if (!infCons)
            return;
        CNPJ = ComZeros(Texto(infCons, "CNPJ"), 14);
        CPF = ComZeros(Texto(infCons, "CPF"), 11);
        verAplic = Texto(infCons, "verAplic");
        cStat = Inteiro(infCons, "cStat");
        xMotivo = Texto(infCons, "xMotivo");
        UF = Texto(infCons, "UF");
        IE = Texto(infCons, "IE");
        dhCons = DataHora(infCons, "dhCons", tcxDataHora);
        cUF = Inteiro(infCons, "cUF");

        InfCad.Clear();
        for (const TDODaXmlNode* no : infCons->Filhos().BuscarTodosNomeLocal(QStringLiteral("infCad"))) {
            TInfCadCollectionItem* item = InfCad.New();
            item->CNPJ = ComZeros(Texto(no, "CNPJ"), 14);
            item->CPF = ComZeros(Texto(no, "CPF"), 11);
            item->IE = Texto(no, "IE");
            item->UF = Texto(no, "UF");
            item->cSit = Inteiro(no, "cSit");
            item->indCredNFe = Inteiro(no, "indCredNFe");
            item->indCredCTe = Inteiro(no, "indCredCTe");
            item->xNome = Texto(no, "xNome");
            item->xFant = Texto(no, "xFant");
            item->xRegApur = Texto(no, "xRegApur");
            item->CNAE = Inteiro(no, "CNAE");
            item->dIniAtiv = DataHora(no, "dIniAtiv", tcxData);
            item->dUltSit = DataHora(no, "dUltSit", tcxData);
            item->dBaixa = DataHora(no, "dBaixa", tcxData);
            item->IEUnica = Texto(no, "IEUnica");
            item->IEAtual = Texto(no, "IEAtual");
            if (const TDODaXmlNode* ender = Filho(no, "ender")) {
                item->xLgr = Texto(ender, "xLgr");
                item->nro = Texto(ender, "nro");
                item->xCpl = Texto(ender, "xCpl");
                item->xBairro = Texto(ender, "xBairro");
                item->cMun = Inteiro(ender, "cMun");
                item->xMun = Texto(ender, "xMun");
                item->CEP = Texto(ender, "CEP");
            }
        }
    });
}

} // namespace doda
