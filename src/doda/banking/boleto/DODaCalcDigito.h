#pragma once
// Weighted modulo-10 / modulo-11 check-digit calculator shared by the digit operations of a layout.
#include <QString>

namespace doda {

enum class TDODaCalcDigFormula { frModulo11, frModulo11HighToZero, frModulo10 };

class TDODaCalcDigito {
public:
    TDODaCalcDigito() { Reset(); }

    // First weight 2, last weight 9, current weight 0, standard modulo 11; the document stays.
    void Reset();
    // Weighs the document from its last character to its first and computes the result digit.
    void Calcular();

    int MultiplicadorInicial = 2;
    int MultiplicadorFinal = 9;
    int MultiplicadorAtual = 0;
    TDODaCalcDigFormula FormulaDigito = TDODaCalcDigFormula::frModulo11;
    QString Documento;

    int DigitoFinal() const { return FDigitoFinal; }
    int SomaDigitos() const { return FSomaDigitos; }
    int ModuloFinal() const { return FModuloFinal; }

private:
    int FDigitoFinal = 0;
    int FSomaDigitos = 0;
    int FModuloFinal = 0;
};

} // namespace doda
