#pragma once
// Code tables that several bank units read and write alike.
#include "DODaBancoApoio.h"

namespace doda::apoio::comuns {

// The remittance movement codes of HSBC, Banco do Nordeste, Bic and Bradesco SICOOB.
inline constexpr CodigoTipo kRemessa[] = {
    {2, TDODaTipoOcorrencia::toRemessaBaixar},
    {4, TDODaTipoOcorrencia::toRemessaConcederAbatimento},
    {5, TDODaTipoOcorrencia::toRemessaCancelarAbatimento},
    {6, TDODaTipoOcorrencia::toRemessaAlterarVencimento},
    {8, TDODaTipoOcorrencia::toRemessaAlterarNumeroControle},
    {9, TDODaTipoOcorrencia::toRemessaProtestar},
    {18, TDODaTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, TDODaTipoOcorrencia::toRemessaCancelarInstrucaoProtesto},
    {31, TDODaTipoOcorrencia::toRemessaOutrasOcorrencias},
};

} // namespace doda::apoio::comuns
