#include "dfe/base/DODaDFeComumRetornos.h"

#include "dfe/base/DODaXml.h"
#include "dfe/base/DODaXmlBase.h"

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

} // namespace

bool TRetConsStatServ::InterpretarXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (raiz) {
            versao = LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
            tpAmb = StrToTipoAmbiente(Texto(raiz, "tpAmb"));
            verAplic = Texto(raiz, "verAplic");
            cStat = Inteiro(raiz, "cStat");
            xMotivo = Texto(raiz, "xMotivo");
            cUF = Inteiro(raiz, "cUF");
            dhRecbto = DataHora(raiz, "dhRecbto", tcxDataHora);
            tMed = Inteiro(raiz, "tMed");
            dhRetorno = DataHora(raiz, "dhRetorno", tcxDataHora);
            xObs = Texto(raiz, "xObs");
        }
        return true;
    } catch (...) {
        return false;
    }
}

TInfCadCollectionItem* TInfCadCollection::New()
{
    FItens.push_back(std::make_unique<TInfCadCollectionItem>());
    return FItens.back().get();
}

bool TRetConsCad::InterpretarXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz)
            return true;
        versao = LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
        const TDODaXmlNode* infCons = Filho(raiz, "infCons");
        if (!infCons)
            return true;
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
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace doda
