#pragma once
// A card terminal made in the test: it records what reaches it and answers as the test plans
// (approve, deny, leave pending), standing in for the station's TEF client.
#include "platform/os/TefApi.h"

#include <memory>

namespace teftest {

struct FakeTefState {
    // the plan
    bool Aprova = true;
    bool Responde = true; // false: the client gives no answer at all
    platform::TefResposta Resposta;
    bool CancelaOk = true;
    // what reached the terminal
    int Pagamentos = 0;
    int Cancelamentos = 0;
    int Inicializacoes = 0;
    int Finalizacoes = 0;
    platform::Currency Valor;
    platform::TefModalidade Modalidade = platform::TefModalidade::Cartao;
    unsigned Cartoes = 0;
    platform::TefFinanciamento Financiamento = platform::TefFinanciamento::NaoDefinido;
    int Parcelas = -1;
    QString CancelaNSU, CancelaAutorizacao;
    platform::TefDados DadosInicio; // the settings the client was started with
    platform::TefModelo ModeloInicio = platform::TefModelo::Nenhum;
};

class FakeTef final : public platform::TefApi {
public:
    explicit FakeTef(std::shared_ptr<FakeTefState> s) : S(std::move(s)) {}
    bool Inicializar() override
    {
        ++S->Inicializacoes;
        S->DadosInicio = Dados;
        S->ModeloInicio = Modelo;
        FIniciado = true;
        return true;
    }
    void DesInicializar() override
    {
        ++S->Finalizacoes;
        FIniciado = false;
    }
    bool Inicializado() const override { return FIniciado; }
    bool EfetuarPagamento(const QString& id, platform::Currency valor, platform::TefModalidade modalidade,
                          unsigned cartoes, platform::TefFinanciamento financiamento, int parcelas) override
    {
        ++S->Pagamentos;
        S->Valor = valor;
        S->Modalidade = modalidade;
        S->Cartoes = cartoes;
        S->Financiamento = financiamento;
        S->Parcelas = parcelas;
        if (!S->Responde) return false;
        FUltima = S->Resposta;
        FUltima.Identificador = id;
        FUltima.Sucesso = S->Aprova;
        FUltima.Aprovada = S->Aprova;
        FTem = true;
        if (QuandoFinalizarOperacao) QuandoFinalizarOperacao(FUltima);
        return true;
    }
    bool CancelarTransacao(const QString& nsu, const QString& autorizacao, const QDateTime&, platform::Currency valor) override
    {
        ++S->Cancelamentos;
        S->CancelaNSU = nsu;
        S->CancelaAutorizacao = autorizacao;
        S->Valor = valor;
        return S->CancelaOk;
    }
    bool EfetuarAdministrativa(platform::TefOperacaoAdm, const QString&) override { return true; }
    void FinalizarTransacao(const platform::TefResposta&, platform::TefStatus) override {}
    const platform::TefResposta* UltimaResposta() const override { return FTem ? &FUltima : nullptr; }
    void LimparRespostas() override { FTem = false; }

private:
    std::shared_ptr<FakeTefState> S;
    platform::TefResposta FUltima;
    bool FTem = false;
    bool FIniciado = false;
};

// Installs the fake as the station's client for the life of the object.
class FakeTefInstalado {
public:
    FakeTefInstalado() : Estado(std::make_shared<FakeTefState>())
    {
        auto s = Estado;
        platform::SetTefApiFactory([s] { return std::make_unique<FakeTef>(s); });
    }
    ~FakeTefInstalado() { platform::SetTefApiFactory({}); }
    std::shared_ptr<FakeTefState> Estado;
};

// An approval as an acquirer sends it: MasterCard, both receipt copies.
inline platform::TefResposta RespostaAprovada()
{
    platform::TefResposta r;
    r.Rede = QStringLiteral("MASTERCARD");
    r.NSU = QStringLiteral("000123");
    r.CodigoAutorizacao = QStringLiteral("AUT987");
    r.NumeroControle = QStringLiteral("CTRL55");
    r.DataHora = QDateTime(QDate(2026, 3, 10), QTime(14, 30, 5));
    r.Vias = {QStringLiteral("VIA CLIENTE\r\nVALOR 30,00"), QStringLiteral("VIA LOJA\r\nVALOR 30,00")};
    return r;
}

} // namespace teftest
