#include "platform/os/TefApi.h"

namespace platform {

TefApi::~TefApi() = default;

namespace {

// No card-payment client on this station: every operation fails and says so.
class TefApiAusente final : public TefApi {
public:
    bool Inicializar() override { return Falha(); }
    void DesInicializar() override {}
    bool Inicializado() const override { return false; }
    bool EfetuarPagamento(const QString&, Currency, TefModalidade, unsigned, TefFinanciamento, int) override
    {
        return Falha();
    }
    bool CancelarTransacao(const QString&, const QString&, const QDateTime&, Currency) override { return Falha(); }
    bool EfetuarAdministrativa(TefOperacaoAdm, const QString&) override { return Falha(); }
    void FinalizarTransacao(const TefResposta&, TefStatus) override {}
    const TefResposta* UltimaResposta() const override { return FResposta.Sucesso || !FResposta.TextoOperador.isEmpty() ? &FResposta : nullptr; }
    void LimparRespostas() override { FResposta = TefResposta(); }

private:
    bool Falha()
    {
        FResposta = TefResposta();
        FResposta.TextoOperador = QStringLiteral("Nenhum cliente TEF está instalado nesta estação!");
        return false;
    }
    TefResposta FResposta;
};

TefApiFactory& TefFactoryRef()
{
    static TefApiFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TefApi> CreateTefApi()
{
    if (TefFactoryRef()) return TefFactoryRef()();
    return std::make_unique<TefApiAusente>();
}

void SetTefApiFactory(TefApiFactory factory) { TefFactoryRef() = std::move(factory); }

} // namespace platform
