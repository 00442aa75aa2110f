#include "doda/banking/boleto/DODaBoletoMensagens.h"

#include "doda/banking/boleto/DODaBoleto.h"

#include "doda/banking/boleto/DODaBoletoUtil.h"
#include "platform/base/FormatSettings.h"

#include <cstdlib>

namespace doda {

namespace {

using platform::Currency;

const platform::TFormatSettings& Br()
{
    static const platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    return fs;
}

QString Dinheiro(Currency valor) { return platform::FormatFloat(QStringLiteral("R$ #,##0.00"), valor.toDouble(), Br()); }

QString Data(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

bool Informada(const QDate& data) { return data.isValid(); }

qint64 DiasEntre(const QDate& a, const QDate& b) { return std::llabs(a.daysTo(b)); }

// Protest and negative listing share one text with their own verb.
QString TextoDias(const QString& verbo, TDODaTipoDias tipo, int dias, const QDate& data, const QDate& vencimento)
{
    if (tipo != TDODaTipoDias::diCorridos)
        return verbo + QStringLiteral(" no ") + QString::number(dias < 2 ? 1 : dias) +
               QStringLiteral("º dia útil após o vencimento");
    return verbo + QStringLiteral(" em ") + QString::number(DiasEntre(data, vencimento)) +
           QStringLiteral(" dias corridos após o vencimento");
}

QString TextoDesconto(const TDODaTitulo& titulo, TDODaTipoDesconto tipo, const QDate& data, Currency valor)
{
    using T = TDODaTipoDesconto;
    const bool percentual =
        tipo == T::tdPercentualAteData || tipo == T::tdPercentualDiaCorrido || tipo == T::tdPercentualDiaUtil;
    const Currency montante = percentual ? CalcularPercentual(titulo.ValorDocumento(), valor.toDouble()) : valor;
    const QString inicio = QStringLiteral("Conceder desconto de ") + Dinheiro(montante);
    const QString ateData = inicio + QStringLiteral(" para pagamento até ") + Data(data);
    const QString corrido = inicio + QStringLiteral(" por dia de antecipaçao corrido.");
    switch (tipo) {
    case T::tdNaoInformado:
        if (Informada(data)) return ateData;
        return montante > Currency() ? corrido : QString();
    case T::tdValorFixoAteData:
    case T::tdPercentualAteData:
        return Informada(data) ? ateData : QString();
    case T::tdValorDiaCorrido:
    case T::tdPercentualDiaCorrido:
        return corrido;
    case T::tdValorDiaUtil:
    case T::tdPercentualDiaUtil:
        return inicio + QStringLiteral(" por dia de antecipaçao útil.");
    }
    return QString();
}

// The interest kind the text speaks of: a slip still marked exempt with an interest value takes
// the kind its interest code names (the slip itself keeps what it had).
TDODaCodigoJuros TipoJuros(const TDODaTitulo& titulo)
{
    TDODaCodigoJuros tipo = titulo.CodigoMoraJuros;
    const QString codigo = titulo.CodigoMora().trimmed();
    if (codigo.isEmpty() || tipo != TDODaCodigoJuros::cjIsento || !(titulo.ValorMoraJuros > 0)) return tipo;
    if (codigo == QLatin1String("1") || codigo == QLatin1String("A")) return TDODaCodigoJuros::cjValorDia;
    if (codigo == QLatin1String("B")) return TDODaCodigoJuros::cjTaxaDiaria;
    if (codigo == QLatin1String("2") || codigo == QLatin1String("C")) return TDODaCodigoJuros::cjTaxaMensal;
    return tipo;
}

QString TextoJuros(const TDODaTitulo& titulo)
{
    QString mascara;
    switch (TipoJuros(titulo)) {
    case TDODaCodigoJuros::cjValorDia: mascara = QStringLiteral("R$ #,##0.00 por dia"); break;
    case TDODaCodigoJuros::cjTaxaMensal: mascara = QStringLiteral(" #,##0.00% ao mês"); break;
    case TDODaCodigoJuros::cjValorMensal: mascara = QStringLiteral("R$ #,##0.00 por mês"); break;
    case TDODaCodigoJuros::cjTaxaDiaria: mascara = QStringLiteral(" #,##0.00% ao dia"); break;
    case TDODaCodigoJuros::cjIsento: break;
    }
    // "%" stands in the masks as text: the value is never scaled by 100
    const QString valor = mascara.isEmpty() ? QString() : platform::FormatFloat(mascara, titulo.ValorMoraJuros, Br());
    const QDate data = titulo.DataMoraJuros;
    const QString inicio = !Informada(data) || data == titulo.Vencimento()
                               ? QStringLiteral("após o vencimento")
                               : QStringLiteral("a partir de ") + Data(data);
    return QStringLiteral("Cobrar juros de %1 de atraso para pagamento %2.").arg(valor, inicio);
}

QString TextoMulta(const TDODaTitulo& titulo)
{
    const Currency percentual = Currency(titulo.PercentualMulta);
    const QString valor = platform::FormatFloat(QStringLiteral("#,##0.00"), percentual.toDouble(), Br());
    const QDate data = titulo.DataMulta;
    const QString inicio = Informada(data) && data > titulo.Vencimento()
                               ? QStringLiteral("a partir de ") + Data(data)
                               : QStringLiteral("após o vencimento");
    if (titulo.MultaValorFixo) return QStringLiteral("Cobrar multa de R$ %1 para pagamento %2.").arg(valor, inicio);
    return QStringLiteral("Cobrar multa de %1%2  para pagamento %3.").arg(valor, QStringLiteral("%"), inicio);
}

} // namespace

Currency CalcularPercentual(Currency valor, double percentual)
{
    return DODaBoletoUtil::RoundABNT(Currency(percentual) * valor / 100, 2);
}

void AdicionarMensagensPadroes(const TDODaBoleto& boleto, const TDODaTitulo& titulo, QStringList& linhas)
{
    if (!boleto.ImprimirMensagemPadrao) return;
    const QDate vencimento = titulo.Vencimento();
    if (Informada(titulo.DataProtesto()))
        linhas << TextoDias(QStringLiteral("Protestar"), titulo.TipoDiasProtesto(), titulo.DiasDeProtesto(),
                            titulo.DataProtesto(), vencimento);
    if (Informada(titulo.DataNegativacao))
        linhas << TextoDias(QStringLiteral("Negativar"), titulo.TipoDiasNegativacao, titulo.DiasDeNegativacao,
                            titulo.DataNegativacao, vencimento);
    if (titulo.ValorAbatimento != Currency()) {
        QString texto = QStringLiteral("Conceder abatimento de ") + Dinheiro(titulo.ValorAbatimento);
        if (Informada(titulo.DataAbatimento)) texto += QStringLiteral(" para pagamento ate ") + Data(titulo.DataAbatimento);
        linhas << texto;
    }
    if (titulo.ValorDesconto != Currency())
        linhas << TextoDesconto(titulo, titulo.TipoDesconto, titulo.DataDesconto, titulo.ValorDesconto);
    if (titulo.ValorDesconto2 != Currency())
        linhas << TextoDesconto(titulo, titulo.TipoDesconto2, titulo.DataDesconto2, titulo.ValorDesconto2);
    if (titulo.ValorDesconto3 != Currency())
        linhas << TextoDesconto(titulo, titulo.TipoDesconto3, titulo.DataDesconto3, titulo.ValorDesconto3);
    if (titulo.ValorMoraJuros != 0) linhas << TextoJuros(titulo);
    if (titulo.PercentualMulta != 0) linhas << TextoMulta(titulo);
    if (Informada(titulo.DataLimitePagto)) {
        if (titulo.DataLimitePagto > vencimento)
            linhas << QStringLiteral("Não Receber após ") + QString::number(DiasEntre(titulo.DataLimitePagto, vencimento)) +
                          QStringLiteral(" dias do vencimento.");
        else
            linhas << QStringLiteral("Não Receber após o Vencimento.");
    }
}

} // namespace doda
