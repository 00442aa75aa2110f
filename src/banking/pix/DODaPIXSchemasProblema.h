#pragma once
// Documents that are neither charges nor payments: the problem a provider returns with an HTTP
// error, the paging block, the query parameters echoed by list queries and the list results.
#include "banking/pix/DODaPIXSchemasCobV.h"

namespace doda {

class TDODaPIXViolacao : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXViolacao)
    explicit TDODaPIXViolacao(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QString propriedade;
    QString razao;
    QString valor;
    void Clear() override;
    bool IsEmpty() const override { return propriedade.isEmpty() && razao.isEmpty() && valor.isEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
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
    void Clear() override;
    bool IsEmpty() const override;

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

class TDODaPIXPaginacao : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXPaginacao)
    explicit TDODaPIXPaginacao(const QString& objectName) : TDODaPIXSchema(objectName) {}
    int itensPorPagina = 0;
    int paginaAtual = 0;
    int quantidadeDePaginas = 0;
    int quantidadeTotalDeItens = 0;
    void Clear() override;
    bool IsEmpty() const override;

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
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

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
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
    void Clear() override;
    bool IsEmpty() const override;

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

class TDODaPIXConsultados : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXConsultados)
    explicit TDODaPIXConsultados(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TDODaPIXParametrosConsultaPix parametros{QStringLiteral("parametros")};
    TDODaPIXArray pix;
    void Clear() override;
    bool IsEmpty() const override { return parametros.IsEmpty() && pix.IsEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

class TDODaPIXCobsConsultadas : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCobsConsultadas)
    explicit TDODaPIXCobsConsultadas(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TDODaPIXParametrosConsultaCob parametros{QStringLiteral("parametros")};
    TDODaPIXCobCompletaArray cobs{QStringLiteral("cobs")};
    void Clear() override;
    bool IsEmpty() const override { return parametros.IsEmpty() && cobs.IsEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

class TDODaPIXCobsVConsultadas : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCobsVConsultadas)
    explicit TDODaPIXCobsVConsultadas(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TDODaPIXParametrosConsultaCob parametros{QStringLiteral("parametros")};
    TDODaPIXCobVCompletaArray cobs{QStringLiteral("cobs")};
    void Clear() override;
    bool IsEmpty() const override { return parametros.IsEmpty() && cobs.IsEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override;
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

} // namespace doda
