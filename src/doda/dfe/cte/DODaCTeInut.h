#pragma once
// The voiding of a range of CT-e numbers of the older layouts: TinutCTe writes the request
// "inutCTe" through the tag generator (problems are alerts, the request is written all the same)
// and TRetInutCTe reads the answer "retInutCTe" through the tag reader.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaGerador.h"
#include "doda/dfe/base/DODaLeitor.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace doda::cte {

class TRetInutCTe {
public:
    TLeitor Leitor;
    QString versao;
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int mod = 0;
    int serie = 0;
    int nCTIni = 0;
    int nCTFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString xJust;

    // True when an answer group was found and read; never raises.
    bool LerXml();
};

class TinutCTe {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    int cUF = 0;
    // A year above 2000 is lowered by 2000 when the request is written, and stays lowered.
    int ano = 0;
    QString CNPJ;
    int mod = 0;
    int serie = 0;
    int nCTIni = 0;
    int nCTFin = 0;
    QString xJust;
    QString versao;
    QString IDInutilizacao;
    TGerador Gerador;
    // The answer kept with the request (the voiding service fills it).
    std::unique_ptr<TRetInutCTe> RetInutCTe = std::make_unique<TRetInutCTe>();

    // Writes the request into Gerador.ArquivoFormatoXML; true when no alert was recorded.
    bool GerarXML();
};

} // namespace doda::cte
