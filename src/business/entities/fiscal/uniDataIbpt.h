#pragma once
// The approximate-tax table: the case of table IBPT (screen definition "ibpt.xml"), one row per
// NCM/NBS code, TIPI exception and state, filled on demand from the IBPT table file "ibpt.csv" of
// the installation's "FISCAL" folder. CaseIbpt() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

// One line of the IBPT table file.
struct TIbptLinha {
    QString Codigo, CodigoEx, Tipo, Descricao;
    double NacionalFederal = 0, ImportadosFederal = 0, Estadual = 0, Municipal = 0;
    QString Inicio, Fim, Chave, Versao, Fonte;
};

// Looks `codigo` up with `ex` and `tipo` ("0" NCM, "1" NBS) in the IBPT table file; false when the
// file or the code is missing. The file is read bounded (size and line length); a line that does
// not have the 13 columns is skipped.
bool IbptFileLookup(const QString& file, const QString& codigo, const QString& ex, const QString& tipo,
                    TIbptLinha& linha);

class TCaseIbpt : public TCaseForm {
public:
    explicit TCaseIbpt(TCaseManager* manager = nullptr);
    void Start() override;

    bool Silencioso = false;

    // Positions the case on the row of the code, EX and state, creating and loading it when
    // missing; true when a loaded row exists. An empty state takes the logged company's.
    bool FindOrCreateTabela(const QString& codigo, const QString& codigoEx, const QString& uf, bool silencioso);
    // Fills the current row from the table file; shows the invalid-code error unless silent.
    void LoadTabela();

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    TCaseManager* FManager;
};

TCaseIbpt& CaseIbpt();

} // namespace ordavo
