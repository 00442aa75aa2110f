#pragma once
// The slips of the bank-file benchmarks: the test layout and assignor of the bank-file tests, a
// fixed clock and Titulos slips with due dates spread over 60 days.
#include "doda/banking/boleto/BancoTeste.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/Currency.h"
#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace benchboleto {

constexpr int Titulos = 10000;

// `seuNumero` is the text of each slip's own number, "%1" standing for its index.
inline void Preparar(doda::TDODaBoleto& boleto, const QString& seuNumero)
{
    doda::teste::PrepararBoleto(boleto);
    boleto.Relogio = [] { return QDateTime(QDate(2025, 2, 22), QTime(9, 0)); };
    const QDate vencimento(2025, 3, 10);
    for (int i = 0; i < Titulos; ++i) {
        doda::TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("9"));
        t.SetNossoNumero(QString::number(i + 1));
        t.SeuNumero = seuNumero.arg(i);
        t.NumeroDocumento = QString::number(100000 + i);
        t.SetVencimento(vencimento.addDays(i % 60));
        t.SetValorDocumento(platform::Currency::FromRaw(1234500 + i * 100));
        t.Sacado().NomeSacado = QStringLiteral("Cliente Conceição %1").arg(i);
    }
}

} // namespace benchboleto
