#pragma once
// Requests of the common fiscal-document services: the service-status query (consStatServ), the
// receipt query (consReci) and the taxpayer-register query (ConsCad). Written by concatenation;
// the values set by the caller are escaped as XML text.
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QString>

namespace doda {

class TConsStatServ {
public:
    // Layout version, the whole namespace declaration (xmlns="..."), the word appended to the root
    // name (empty for NF-e, "MDFe" for MDF-e) and whether cUF is written.
    TConsStatServ(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo, bool incluircUF);

    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    int cUF = 0;
    QString Versao;
    QString Namespace;
    QString TagGrupo;
    bool IncluircUF;

    QString MontarXml() const;
};

class TConsReciDFe {
public:
    TConsReciDFe(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo);

    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString nRec;
    QString Versao;
    QString Namespace;
    QString TagGrupo;

    QString MontarXml() const;
};

class TConsCad {
public:
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;

    // Identified by IE, else CNPJ, else CPF (written even when empty). Always in the NF-e namespace.
    QString MontarXml() const;
};

} // namespace doda
