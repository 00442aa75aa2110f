#pragma once
// Documents that are neither charges nor payments: the problem a provider returns with an HTTP
// error, the paging block, the query parameters echoed by list queries and the list results.
#include "doda/banking/pix/DODaPIXSchemasCobV.h"

namespace doda {

class TDODaPIXViolacao : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXViolacao)
    explicit TDODaPIXViolacao(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QString propriedade;
    QString razao;
    QString valor;
    void Clear() override;
    bool IsEmpty() const override { return propriedade.isEmpty() && razao.isEmpty() && valor.isEmpty(); }
    DODA_PIX_CAMPOS
};

class TDODaPIXViolacoes : public TDODaPIXSchemaArrayOf<TDODaPIXViolacao> {
public:
    explicit TDODaPIXViolacoes(const QString& arrayName = QStringLiteral("violacoes")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXViolacoes"); }
};

class TDODaPIXProblema : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXProblema)
    explicit TDODaPIXProblema(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString correlationId;
    QString detail;
    int status = 0;
    QString title;
    QString type;
    TDODaPIXViolacoes violacoes;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXPaginacao : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXPaginacao)
    explicit TDODaPIXPaginacao(const QString& objectName) : TDODaPIXSchema(objectName) {}
    int itensPorPagina = 0;
    int paginaAtual = 0;
    int quantidadeDePaginas = 0;
    int quantidadeTotalDeItens = 0;
    DODA_PIX_CAMPOS_OVERRIDES
};

// Never empty: always written.
class TDODaPIXParametrosConsultaPix : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXParametrosConsultaPix)
    explicit TDODaPIXParametrosConsultaPix(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QString cnpj;
    QString cpf;
    bool devolucaoPresente = false;
    QDateTime fim;
    QDateTime inicio;
    TDODaPIXPaginacao paginacao{QStringLiteral("paginacao")};
    QString txid;
    bool txIdPresente = false;
    void Clear() override;
    DODA_PIX_CAMPOS
};

class TDODaPIXParametrosConsultaCob : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXParametrosConsultaCob)
    explicit TDODaPIXParametrosConsultaCob(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QString cnpj;
    QString cpf;
    bool locationPresente = false;
    QDateTime fim;
    QDateTime inicio;
    TDODaPIXPaginacao paginacao{QStringLiteral("paginacao")};
    QString status; // the status filter as sent
    DODA_PIX_CAMPOS_OVERRIDES
};

// A list-query result: the query parameters echoed by the PSP ("parametros"), then the list
// found, which each result names itself (Lista).
template <class Parametros>
class TDODaPIXConsultaOf : public TDODaPIXSchema {
public:
    explicit TDODaPIXConsultaOf(const QString& objectName) : TDODaPIXSchema(objectName) {}
    Parametros parametros{QStringLiteral("parametros")};
    void Clear() override { pixjson::ClearAll(parametros, Lista()); }
    bool IsEmpty() const override { return pixjson::AllEmpty(parametros, Lista()); }

protected:
    virtual TDODaPIXSchemaArray& Lista() = 0;
    virtual const TDODaPIXSchemaArray& Lista() const = 0;

public:
    template <class V>
    void Campos(V& v)
    {
        v.Documento(parametros);
        v.Documento(Lista());
    }
    DODA_PIX_CAMPOS_JSON_INLINE(TDODaPIXConsultaOf)
};

#define DODA_PIX_CONSULTA_LIST(member)                                         \
protected:                                                                     \
    TDODaPIXSchemaArray& Lista() override { return member; }                   \
    const TDODaPIXSchemaArray& Lista() const override { return member; }

class TDODaPIXConsultados : public TDODaPIXConsultaOf<TDODaPIXParametrosConsultaPix> {
    DODA_PIX_SCHEMA(TDODaPIXConsultados)
    explicit TDODaPIXConsultados(const QString& objectName = {}) : TDODaPIXConsultaOf(objectName) {}
    TDODaPIXArray pix;
    DODA_PIX_CONSULTA_LIST(pix)
};

class TDODaPIXCobsConsultadas : public TDODaPIXConsultaOf<TDODaPIXParametrosConsultaCob> {
    DODA_PIX_SCHEMA(TDODaPIXCobsConsultadas)
    explicit TDODaPIXCobsConsultadas(const QString& objectName = {}) : TDODaPIXConsultaOf(objectName) {}
    TDODaPIXCobCompletaArray cobs{QStringLiteral("cobs")};
    DODA_PIX_CONSULTA_LIST(cobs)
};

class TDODaPIXCobsVConsultadas : public TDODaPIXConsultaOf<TDODaPIXParametrosConsultaCob> {
    DODA_PIX_SCHEMA(TDODaPIXCobsVConsultadas)
    explicit TDODaPIXCobsVConsultadas(const QString& objectName = {}) : TDODaPIXConsultaOf(objectName) {}
    TDODaPIXCobVCompletaArray cobs{QStringLiteral("cobs")};
    DODA_PIX_CONSULTA_LIST(cobs)
};

} // namespace doda
