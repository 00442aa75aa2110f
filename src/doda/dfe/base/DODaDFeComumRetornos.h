#pragma once
// Readers of the answers of the service-status query (retConsStatServ) and of the
// taxpayer-register query (retConsCad). They never raise: any failure gives false.
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace doda {

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& tagGrupo = QString()) : TagGrupo(tagGrupo) {}

    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QDateTime dhRecbto;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString verAplic;
    int tMed = 0; // seconds
    QDateTime dhRetorno;
    QString xObs;
    QString TagGrupo;
    QString XmlRetorno;

    bool InterpretarXml();
};

class TInfCadCollectionItem {
public:
    QString IE, CNPJ, CPF, UF;
    int cSit = 0, indCredNFe = 0, indCredCTe = 0;
    QString xNome, xFant, xRegApur;
    int CNAE = 0;
    QDateTime dIniAtiv, dUltSit, dBaixa;
    QString IEUnica, IEAtual, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, CEP;
};

class TInfCadCollection {
public:
    TInfCadCollectionItem* GetItem(int index) const { return FItens.at(static_cast<size_t>(index)).get(); }
    TInfCadCollectionItem* New();
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TInfCadCollectionItem>> FItens;
};

class TRetConsCad {
public:
    QString versao, verAplic;
    int cStat = 0;
    QString xMotivo, UF, IE, CNPJ, CPF;
    QDateTime dhCons;
    int cUF = 0;
    TInfCadCollection InfCad;
    QString XmlRetorno;

    bool InterpretarXml();
};

} // namespace doda
