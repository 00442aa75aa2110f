#pragma once
// The small request and answer documents of three NF-e exchanges: the situation query
// (TConsSitNFe, answered by TRetConsSitNFe with its cancellation and its events), the
// number-voiding answer (TRetInutNFe) and the NFC-e CSC administration (TAdmCSCNFCe, answered by
// TRetAdmCSCNFCe). Requests are plain text; answers are read by local element names.
//
// Answers come from outside: a malformed or hostile text makes LerXml return false with the
// parser's message in MsgErro; it never raises.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include <QDateTime>
#include <QString>

namespace doda {

class TConsSitNFe {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString chNFe;
    QString versao;
    QString GerarXML() const;
};

class TRetCancNFe {
public:
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QDateTime dhRecbto;
    int cStat = 0;
    int cUF = 0;
    QString chNFe;
    QString verAplic;
    QString nProt;
    QString xMotivo;
};

class TRetEventoNFeCollectionItem {
public:
    TOwned<TRetEventoNFe> RetEventoNFe = std::make_unique<TRetEventoNFe>();
};
using TRetEventoNFeCollection = TDODaObjectList<TRetEventoNFeCollectionItem>;

class TRetConsSitNFe {
public:
    explicit TRetConsSitNFe(const QString& versaoProt = QString());
    TRetConsSitNFe(const TRetConsSitNFe&) = delete;
    TRetConsSitNFe& operator=(const TRetConsSitNFe&) = delete;

    QString XmlRetorno;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNFe;
    QString nRec;
    TOwned<TProcDFe> protNFe;
    QString XMLprotNFe;
    TOwned<TRetCancNFe> retCancNFe = std::make_unique<TRetCancNFe>();
    std::unique_ptr<TRetEventoNFeCollection> procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
    QString MsgErro;

    bool LerXml();
};

class TRetInutNFe {
public:
    QString XmlRetorno;
    QString versao;
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ; // CNPJ or CPF
    int mod = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString MsgErro;

    bool LerXml();
};

class TAdmCSCNFCe {
public:
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    TdfeIndOperacao indOp = TdfeIndOperacao::ioConsultaCSC;
    QString raizCNPJ;
    int idCsc = 0;
    QString codigoCsc;
    QString GerarXML() const;
};

class TRetdadosCscCollectionItem {
public:
    int idCsc = 0;
    QString codigoCsc;
};
using TRetdadosCscCollection = TDODaObjectList<TRetdadosCscCollectionItem>;

class TRetAdmCSCNFCe {
public:
    QString XmlRetorno;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    TdfeIndOperacao indOp = TdfeIndOperacao::ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    TOwned<TRetdadosCscCollection> dadosCsc = std::make_unique<TRetdadosCscCollection>();
    QString MsgErro;

    bool LerXml();
};

} // namespace doda
