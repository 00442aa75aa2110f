#pragma once
// The default instruction lines of a printed slip: what the slip's own data already tells the bank
// (protest, negative listing, abatement, discounts, interest, fine, last payment day), in plain
// words for the payer. The print layouts show them with the slip's own Mensagem. Nothing here
// changes the slip.
#include "platform/base/Currency.h"

#include <QStringList>

namespace doda {

class TDODaBoleto;
class TDODaTitulo;

// Appends to `linhas`, in this order, one line for each condition the slip has: protest, negative
// listing, abatement, the three discounts, interest, fine and last payment day. Nothing when the
// component's ImprimirMensagemPadrao is off.
void AdicionarMensagensPadroes(const TDODaBoleto& boleto, const TDODaTitulo& titulo, QStringList& linhas);

// `percentual` % of `valor`, rounded to cents by the ABNT NBR 5891 rule.
platform::Currency CalcularPercentual(platform::Currency valor, double percentual);

} // namespace doda
