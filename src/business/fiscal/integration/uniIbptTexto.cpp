#include "business/fiscal/integration/uniIbptTexto.h"

#include "business/entities/fiscal/uniDataIbpt.h"
#include "platform/base/FormatSettings.h"

#include <QRegularExpression>
#include <QStringList>

namespace ordavo {

using platform::Currency;

namespace {

// The part of `valor` at `aliquota` percent, rounded to two decimals half away from zero.
Currency IbptParte(Currency valor, double aliquota)
{
    return (valor * Currency(aliquota) / Currency(100)).Round(2);
}

// A currency amount as the system writes it, two decimals.
QString IbptMoeda(Currency v)
{
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    const QString numero = platform::FormatFloat(QStringLiteral(",0.00"), v.toDouble(), fs);
    switch (fs.CurrencyFormat) {
    case 1: return numero + fs.CurrencyString;
    case 2: return fs.CurrencyString + u' ' + numero;
    case 3: return numero + u' ' + fs.CurrencyString;
    default: return fs.CurrencyString + numero;
    }
}

} // namespace

void TIbptTexto::IbptStart()
{
    FImportadosFederal = FNacionalFederal = FEstadual = FMunicipal = FTotal = Currency();
    FFonte.clear();
}

Currency TIbptTexto::IbptAdd(const QString& codigo, const QString& codigoEx, const QString& uf, Currency valor,
                             int origem)
{
    const qsizetype n = codigo.size();
    if ((n != 4 && n != 8 && n != 9) || codigo == QLatin1String("00000000")) return Currency();
    if (!FTabela.FindOrCreateTabela(codigo, codigoEx, uf, false)) return Currency();
    FTotal = FTotal + valor;
    Currency resultado;
    if (origem == 0 || origem == 3 || origem == 4 || origem == 5) {
        const Currency p = IbptParte(valor, FTabela.GetValueFloat(QStringLiteral("IBP_NACIONALFEDERAL")));
        FNacionalFederal = FNacionalFederal + p;
        resultado = resultado + p;
    } else if (origem >= 1 && origem <= 8) {
        const Currency p = IbptParte(valor, FTabela.GetValueFloat(QStringLiteral("IBP_IMPORTADOSFEDERAL")));
        FImportadosFederal = FImportadosFederal + p;
        resultado = resultado + p;
    }
    const Currency estadual = IbptParte(valor, FTabela.GetValueFloat(QStringLiteral("IBP_ESTADUAL")));
    const Currency municipal = IbptParte(valor, FTabela.GetValueFloat(QStringLiteral("IBP_MUNICIPAL")));
    FEstadual = FEstadual + estadual;
    FMunicipal = FMunicipal + municipal;
    resultado = resultado + estadual + municipal;
    const QString chave = FTabela.GetValueStr(QStringLiteral("IBP_CHAVE"));
    FFonte = uf.trimmed().toUpper() == QLatin1String("RJ") ? QStringLiteral("Fonte: IBPT/FECOMERCIO RJ ") + chave
                                                            : QStringLiteral("Fonte: IBPT ") + chave;
    return resultado;
}

QString TIbptTexto::IbptGetText(const QString& textoAtual) const
{
    const QString espacos = QStringLiteral("     ");
    auto parte = [&](Currency x, const char* nome) -> QString {
        QString r = IbptMoeda(x);
        if (FTotal.raw() != 0)
            r += QStringLiteral(" (") +
                 platform::FormatFloat(QStringLiteral(",0.##"), (x / FTotal).toDouble() * 100,
                                       platform::DefaultFormatSettings()) +
                 QStringLiteral("%)");
        return r + QStringLiteral(" de tributos ") + QString::fromLatin1(nome) + espacos;
    };
    QString texto = QStringLiteral("Você pagou aproximadamente: ");
    const Currency federal = FImportadosFederal + FNacionalFederal;
    if (federal.raw() != 0) texto += parte(federal, "federais");
    if (FEstadual.raw() != 0) texto += parte(FEstadual, "estaduais");
    if (FMunicipal.raw() != 0) texto += parte(FMunicipal, "municipais");
    texto = texto.trimmed().replace(espacos, QStringLiteral(", ")) + QStringLiteral(", ") + FFonte;
    return IbptClearText(textoAtual) + QStringLiteral("\r\n") + texto;
}

QString TIbptTexto::IbptClearText(const QString& texto)
{
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    bool removendo = false;
    for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
        const QString l = linhas[i].toUpper();
        if (l.contains(QLatin1String("FONTE: IBPT"))) removendo = true;
        if (l.contains(QLatin1String("TRIB APROX")) || l.contains(QLatin1String("PAGOU APROXIMADAMENTE"))) {
            linhas.removeAt(i);
            removendo = false;
        } else if (removendo) {
            linhas.removeAt(i);
        }
    }
    return linhas.join(QStringLiteral("\r\n")).trimmed();
}

} // namespace ordavo
