#include "DODaCalcDigito.h"

namespace doda {

void TDODaCalcDigito::Reset()
{
    MultiplicadorInicial = 2;
    MultiplicadorFinal = 9;
    MultiplicadorAtual = 0;
    FormulaDigito = TDODaCalcDigFormula::frModulo11;
}

void TDODaCalcDigito::Calcular()
{
    FSomaDigitos = 0;
    FDigitoFinal = 0;
    const bool ascending = MultiplicadorFinal >= MultiplicadorInicial;
    int weight = (MultiplicadorInicial <= MultiplicadorAtual && MultiplicadorAtual <= MultiplicadorFinal)
                     ? MultiplicadorAtual
                     : MultiplicadorInicial;
    for (qsizetype i = Documento.size() - 1; i >= 0; --i) {
        int product = (Documento.at(i).unicode() - u'0') * weight;
        if (FormulaDigito == TDODaCalcDigFormula::frModulo10 && product > 9)
            product = product / 10 + product % 10;
        FSomaDigitos += product;
        if (ascending) {
            if (++weight > MultiplicadorFinal)
                weight = MultiplicadorInicial;
        } else {
            if (--weight < MultiplicadorFinal)
                weight = MultiplicadorInicial;
        }
    }
    switch (FormulaDigito) {
    case TDODaCalcDigFormula::frModulo11:
        FModuloFinal = FSomaDigitos % 11;
        FDigitoFinal = FModuloFinal > 1 ? 11 - FModuloFinal : 0;
        break;
    case TDODaCalcDigFormula::frModulo11HighToZero:
        FModuloFinal = FSomaDigitos % 11;
        FDigitoFinal = 11 - FModuloFinal;
        if (FDigitoFinal > 9)
            FDigitoFinal = 0;
        break;
    case TDODaCalcDigFormula::frModulo10:
        FModuloFinal = FSomaDigitos % 10;
        FDigitoFinal = 10 - FModuloFinal;
        if (FDigitoFinal > 9)
            FDigitoFinal = 0;
        break;
    }
}

} // namespace doda
