// A 1,000-item Pix list written (AsJSON) and read back (SetAsJSON) through the documents' member
// lists, next to the same text built and read by hand with the JSON library.
#include "doda/banking/pix/DODaPIXSchemasProblema.h"
#include "doda/banking/pix/DODaPIXUtil.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int kItens = 1000;

void Preencher(doda::TDODaPIXConsultados& c)
{
    c.parametros.inicio = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    c.parametros.fim = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59), Qt::UTC);
    c.parametros.paginacao.itensPorPagina = kItens;
    c.parametros.paginacao.quantidadeTotalDeItens = kItens;
    for (int i = 0; i < kItens; ++i) {
        doda::TDODaPIX& p = c.pix.New();
        p.SetendToEndId(QStringLiteral("E12345678202405101230%1").arg(i, 11, 10, QLatin1Char('0')));
        p.Settxid(QStringLiteral("7978c0c97ea847e78e884963%1").arg(i, 8, 10, QLatin1Char('0')));
        p.valor = platform::Currency(10 + i);
        p.chave = QStringLiteral("fulano@example.com");
        p.horario = QDateTime(QDate(2024, 5, 10), QTime(9, 31, 2, 120), Qt::UTC);
        p.horarioBias = 180;
        p.SetinfoPagador(QStringLiteral("obrigado"));
    }
}

void BM_PixLista_Documentos(benchmark::State& state)
{
    doda::TDODaPIXConsultados origem;
    Preencher(origem);
    for (auto _ : state) {
        const QString texto = origem.AsJSON();
        doda::TDODaPIXConsultados lido;
        lido.SetAsJSON(texto);
        benchmark::DoNotOptimize(lido.pix.Count());
    }
}
BENCHMARK(BM_PixLista_Documentos)->Unit(benchmark::kMillisecond);

struct Pix {
    QString endToEndId, txid, chave, infoPagador;
    platform::Currency valor;
    QDateTime horario;
    int horarioBias = 0;
};

// The reference: the same text written member by member into an ordered_json and read back into
// plain values with the same value conversions.
void BM_PixLista_ReferenciaManual(benchmark::State& state)
{
    std::vector<Pix> origem;
    for (int i = 0; i < kItens; ++i)
        origem.push_back({QStringLiteral("E12345678202405101230%1").arg(i, 11, 10, QLatin1Char('0')),
                          QStringLiteral("7978c0c97ea847e78e884963%1").arg(i, 8, 10, QLatin1Char('0')),
                          QStringLiteral("fulano@example.com"), QStringLiteral("obrigado"), platform::Currency(10 + i),
                          QDateTime(QDate(2024, 5, 10), QTime(9, 31, 2, 120), Qt::UTC), 180});
    const QDateTime inicio(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fim(QDate(2024, 5, 31), QTime(23, 59, 59), Qt::UTC);
    for (auto _ : state) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        auto& par = j["parametros"];
        par["inicio"] = doda::DateTimeToIso8601(inicio).toStdString();
        par["fim"] = doda::DateTimeToIso8601(fim).toStdString();
        par["txIdPresente"] = false;
        par["devolucaoPresente"] = false;
        auto& pag = par["paginacao"];
        pag["itensPorPagina"] = kItens;
        pag["paginaAtual"] = 0;
        pag["quantidadeDePaginas"] = 0;
        pag["quantidadeTotalDeItens"] = kItens;
        auto lista = nlohmann::ordered_json::array();
        for (const Pix& p : origem) {
            nlohmann::ordered_json o = nlohmann::ordered_json::object();
            o["endToEndId"] = p.endToEndId.toStdString();
            o["txid"] = p.txid.toStdString();
            o["valor"] = doda::PixAmountToText(p.valor).toStdString();
            o["chave"] = p.chave.toStdString();
            o["horario"] = doda::DateTimeToPixText(p.horario, p.horarioBias).toStdString();
            o["infoPagador"] = p.infoPagador.toStdString();
            lista.push_back(std::move(o));
        }
        j["pix"] = std::move(lista);
        const QString texto = QString::fromStdString(j.dump());

        const auto lido = nlohmann::ordered_json::parse(texto.toStdString());
        std::vector<Pix> destino;
        destino.reserve(kItens);
        auto texto_de = [](const nlohmann::ordered_json& o, const char* n) {
            return QString::fromStdString(o.value(n, std::string()));
        };
        for (const auto& o : lido.at("pix")) {
            Pix p;
            p.endToEndId = texto_de(o, "endToEndId");
            p.txid = texto_de(o, "txid");
            p.valor = doda::PixTextToAmount(texto_de(o, "valor"));
            p.chave = texto_de(o, "chave");
            p.horario = doda::PixTextToDateTime(texto_de(o, "horario"), &p.horarioBias);
            p.infoPagador = texto_de(o, "infoPagador");
            destino.push_back(std::move(p));
        }
        benchmark::DoNotOptimize(destino.size());
    }
}
BENCHMARK(BM_PixLista_ReferenciaManual)->Unit(benchmark::kMillisecond);

} // namespace
