#pragma once
// The national DF-e distribution exchange: the request body (TDistDFeInt, by last NSU, by NSU or
// by access key) and the reading of its answer (TRetDistDFeInt), whose "docZip" entries are
// gzip-compressed, Base64-encoded documents: summaries of documents and events, processed
// documents and processed events. Each entry is decoded, recognised, summarised and given the
// folder and file name it is saved under.
//
// The answer comes from outside: the XML layer refuses DTDs, entities, deep nesting and huge texts;
// one entry may not inflate beyond TamanhoMaximoEntrada; names taken from the content keep letters
// and digits only.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "platform/base/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace doda {

class TDODaDFe;

// Inflates a gzip (or zlib) stream; raises EDODaDFeException beyond `limite` bytes or on a damaged stream.
QByteArray DescompactarGZip(const QByteArray& dados, qsizetype limite);
// Compresses as gzip.
QByteArray CompactarGZip(const QByteArray& dados);

class TDistDFeInt {
public:
    TDistDFeInt(const QString& versao, const QString& namespaceDecl, const QString& tagGrupoMsg,
                const QString& tagConsChDFe, const QString& tagChDFe, bool gerarcUFAutor);

    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chDFe;
    QString versao;
    QString Namespace;
    QString TagGrupoMsg;
    QString TagConsChDFe;
    QString TagChDFe;
    bool GerarcUFAutor;

    QString MontarXml() const;
};

class TresDFe {
public:
    QString chDFe, CNPJCPF, xNome, IE;
    QDateTime dhEmi;
    TTipoNFe tpNF = TTipoNFe::tnSaida;
    platform::Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

class TresEvento {
public:
    int cOrgao = 0;
    QString CNPJCPF, chDFe;
    QDateTime dhEvento;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

class TDetEventoCTe {
public:
    QString chCTe;
    TModal modal{};
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

class TDetEventoEmit {
public:
    QString CNPJ, IE, xNome;
};

class TitensAverbadosCollectionItem {
public:
    QDateTime dhEmbarque, dhAverbacao;
    QString nDue;
    int nItem = 0, nItemDue = 0;
    double qItem = 0;
    int motAlteracao = 0;
};
using TitensAverbadosCollection = TDODaObjectList<TitensAverbadosCollectionItem>;

class TprocEvento_DetEvento {
public:
    QString versao, descEvento, nProt, xJust, xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TOwned<TDetEventoCTe> CTe = std::make_unique<TDetEventoCTe>();
    TOwned<TDetEventoEmit> emit = std::make_unique<TDetEventoEmit>();
    TOwned<TitensAverbadosCollection> itensAverbados = std::make_unique<TitensAverbadosCollection>();
};

class TprocEvento_RetInfEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo, chDFe;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
};

class TprocEvento {
public:
    QString Id;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString CNPJCPF, chDFe;
    QDateTime dhEvento;
    TDODaTipoEvento tpEvento = TDODaTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TOwned<TprocEvento_DetEvento> detEvento = std::make_unique<TprocEvento_DetEvento>();
    TOwned<TprocEvento_RetInfEvento> RetInfEvento = std::make_unique<TprocEvento_RetInfEvento>();
};

class TdocZipCollectionItem {
public:
    QString NSU;
    TSchemaDFe schema = TSchemaDFe::schresNFe;
    QString ConteudoZip;
    TOwned<TresDFe> resDFe = std::make_unique<TresDFe>();
    TOwned<TresEvento> resEvento = std::make_unique<TresEvento>();
    TOwned<TprocEvento> procEvento = std::make_unique<TprocEvento>();
    QString XML;
    QString NomeArquivo; // folder + "/" + file name; "/" alone when both are empty
    QString NomePasta;   // the folder part
    QString NomeSimples; // the file name part
};
using TdocZipCollection = TDODaObjectList<TdocZipCollectionItem>;

class TRetDistDFeInt {
public:
    // The largest decompressed entry accepted.
    static constexpr qsizetype TamanhoMaximoEntrada = 10 * 1024 * 1024;

    TRetDistDFeInt(TDODaDFe* owner, const QString& tagDFe);
    TRetDistDFeInt(const TRetDistDFeInt&) = delete;
    TRetDistDFeInt& operator=(const TRetDistDFeInt&) = delete;

    TDODaDFe* Owner;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU;
    QString maxNSU;
    TOwned<TdocZipCollection> docZip = std::make_unique<TdocZipCollection>();
    QString XML;
    QString TagDFe;
    QString XmlRetorno;
    QString MsgErro; // why the last InterpretarXml returned false

    // True when XmlRetorno was read; false for an empty text or any failure (entries read before
    // the failure stay).
    bool InterpretarXml();
};

} // namespace doda
