#pragma once
// Result objects of a bank web-service call on a slip. Nothing in this system fills them yet;
// a slip reads the nosso número and the Pix data of TituloRet. Assign makes deep copies.
#include "DODaBoletoTipos.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace doda {

class TDODaBoletoHeader {
public:
    virtual ~TDODaBoletoHeader() = default;
    virtual void Assign(const TDODaBoletoHeader& source);

    QString Versao, Autenticacao, Usuario, Senha;
    std::uint8_t Operacao = 0;
    std::int32_t Sistema = 0;
    QString Chave;
    const QString& Token() const { return FToken; }
    // Keeps the old value when the new one is empty or equal.
    void SetToken(const QString& value);
    const QString& IdApp() const { return FIdApp; }
    void SetIdApp(const QString& value);
    QString Data;
    QDateTime DataHora;
    QString Conteudo, Assinatura;

private:
    QString FToken, FIdApp;
};

class TDODaBoletoControleNegocial {
public:
    virtual ~TDODaBoletoControleNegocial() = default;
    virtual void Assign(const TDODaBoletoControleNegocial& source);
    QString OriRetorno, CodRetorno, NSU, Retorno;
};

class TDODaBoletoComprovante {
public:
    virtual ~TDODaBoletoComprovante() = default;
    virtual void Assign(const TDODaBoletoComprovante& source);
    QString Usuario;
    QDateTime Data;
};

class TDODaBoletoIDBoleto {
public:
    virtual ~TDODaBoletoIDBoleto() = default;
    virtual void Assign(const TDODaBoletoIDBoleto& source);
    QString CodBarras, LinhaDig, NossoNum, URL, IDBoleto, Situacao;
};

class TDODaBoletoSacadoRet {
public:
    virtual ~TDODaBoletoSacadoRet() = default;
    virtual void Assign(const TDODaBoletoSacadoRet& source);
    std::int32_t Pessoa = 0;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
};

class TDODaBoletoSacadoAvalistaRet {
public:
    virtual ~TDODaBoletoSacadoAvalistaRet() = default;
    virtual void Assign(const TDODaBoletoSacadoAvalistaRet& source);
    std::int32_t Pessoa = 0;
    QString NomeAvalista, CNPJCPF;
};

// The slip as the bank returned it. Only the fields a client reads so far are named; the bank
// clients that fill more add them here.
class TDODaBoletoTituloRet {
public:
    virtual ~TDODaBoletoTituloRet() = default;
    virtual void Assign(const TDODaBoletoTituloRet& source);

    QString CodBarras, LinhaDig, url, Carteira, Modalidade, EspecieDoc;
    QDate Vencimento, DataDocumento;
    QString NossoNumero, NossoNumeroCorrespondente, SeuNumero, NumeroDocumento;
    platform::Currency ValorDocumento;
    QStringList Mensagem, Informativo, Instrucoes;
    TDODaBoletoSacadoRet Sacado;
    TDODaBoletoSacadoAvalistaRet SacadoAvalista;
    QString CodigoEstadoTituloCobranca, EstadoTituloCobranca;
    QDate DataRegistro, DataMovimento, DataCredito;
    platform::Currency ValorPago, ValorRecebido;
    QString emv;
    QString TxIdOrigem;
    QString txId;
    QString Situacao;
};

class TDODaBoletoDadosRet {
public:
    virtual ~TDODaBoletoDadosRet() = default;
    virtual void Assign(const TDODaBoletoDadosRet& source);
    TDODaBoletoControleNegocial ControleNegocial;
    TDODaBoletoComprovante Comprovante;
    QString Excecao;
    TDODaBoletoIDBoleto IDBoleto;
    TDODaBoletoTituloRet TituloRet;
};

class TDODaBoletoRejeicao {
public:
    virtual ~TDODaBoletoRejeicao() = default;
    virtual void Assign(const TDODaBoletoRejeicao& source);
    QString Campo, Codigo, Versao, Mensagem, Ocorrencia, Valor;
};

class TDODaBoletoListaRejeicao {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TDODaBoletoRejeicao& operator[](int index) const { return *FItems.at(static_cast<std::size_t>(index)); }
    // Creates a rejection, appends it and returns it.
    TDODaBoletoRejeicao& New();
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDODaBoletoRejeicao>> FItems;
};

class TDODaBoletoRetornoWS {
public:
    virtual ~TDODaBoletoRetornoWS() = default;
    // Copies every field; the rejections of the source are appended (the list is not cleared).
    virtual void Assign(const TDODaBoletoRetornoWS& source);

    TDODaBoletoHeader Header;
    QString CodRetorno, OriRetorno, MsgRetorno;
    TDODaBoletoDadosRet DadosRet;
    TDODaBoletoListaRejeicao ListaRejeicao;
    std::int32_t IndicadorContinuidade = 0;
    QString JSON;
    std::uint8_t Sucesso = 0;
    std::int32_t HTTPResultCode = 0;
};

using TListaDODaBoletoRetornoWS = std::vector<std::unique_ptr<TDODaBoletoRetornoWS>>;

} // namespace doda
