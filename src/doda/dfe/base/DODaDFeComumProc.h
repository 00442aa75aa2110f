#pragma once
// What the document families share when they talk to the authority about a batch: the answer to
// the batch submission (TretEnvDFe), the answer to the receipt query with one protocol per
// document (TRetConsReciDFe), and the authorisation protocol of one document with the builder of
// the processed document that joins the signed document and its protocol (TProcDFe).
//
// The answers come from outside: a malformed, truncated or entity-laden answer makes
// InterpretarXml return false with the parser's message in MsgErro, and leaves no half-read
// protocol list behind.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"

#include <QDateTime>
#include <QString>

namespace doda {

class TInfRec {
public:
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0; // seconds
};

class TretEnvDFe {
public:
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    int cStat = 0;
    int cUF = 0;
    QString verAplic;
    QString xMotivo;
    TOwned<TInfRec> infRec = std::make_unique<TInfRec>();
    QString XmlRetorno; // set by the caller
    QString MsgErro;    // why the last InterpretarXml failed

    // True when XmlRetorno was read; false for an empty text or any failure.
    bool InterpretarXml();
};

class TProtDFeCollectionItem {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XmlProtDFe; // the whole protocol element
    int cMsg = 0;
    QString xMsg;
};
using TProtDFeCollection = TDODaObjectList<TProtDFeCollectionItem>;

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& tagDFe) : TagDFe(tagDFe) {}
    TRetConsReciDFe(const TRetConsReciDFe&) = delete;
    TRetConsReciDFe& operator=(const TRetConsReciDFe&) = delete;

    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TOwned<TProtDFeCollection> ProtDFe = std::make_unique<TProtDFeCollection>();
    QString TagDFe; // "NFe", "CTe", "MDFe"
    QString XmlRetorno;
    QString MsgErro;

    // True for an empty text (nothing read) and for an answer read; false for any failure, which
    // leaves ProtDFe empty.
    bool InterpretarXml();
};

class TProcDFe {
public:
    TProcDFe(const QString& versao = QString(), const QString& namespaceDecl = QString(),
             const QString& tagProc = QString(), const QString& tagDFe = QString());
    TProcDFe(const TProcDFe&) = delete;
    TProcDFe& operator=(const TProcDFe&) = delete;

    QString versao;
    QString Namespace; // the declaration text of the root, written unchanged
    QString TagProc;   // "nfeProc", "cteProc", "mdfeProc"
    QString TagDFe;    // "NFe", "CTe", "MDFe"
    // Files of the fallback, named by the settings.
    QString ArquivoDFe;
    QString ArquivoRetRecibo;
    QString ArquivoRetConsSit;
    // The protocol.
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XmlDFe;  // the signed document
    QString XmlProt; // the protocol element

    // The processed document: the root, the document element of XmlDFe from its namespace
    // declaration to its end tag, the protocol. Empty when exactly one of XmlDFe and XmlProt is
    // given, or when XmlDFe holds no document element with a namespace declaration. With both
    // empty, the document comes from ArquivoDFe and the protocol from the saved answer named, or
    // from the fields; raises EDODaException "Arquivo não encontrado" for a missing file.
    QString MontarXml();

private:
    QString Juntar() const;
    QString ProtocoloDoRecibo();
    QString ProtocoloDaConsulta();
    QString ProtocoloDosCampos() const;
};

} // namespace doda
