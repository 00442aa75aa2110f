#pragma once
// Block 9 writer: 9001, one 9900 line per register type of the file, 9990 and 9999.
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBloco_9.h"

#include <memory>

namespace doda {

class TBloco_9 : public TDODaSPED {
public:
    TBloco_9();
    ~TBloco_9() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    TRegistro9001* Registro9001() const { return FRegistro9001.get(); }
    TRegistro9900List* Registro9900() const { return FRegistro9900.get(); }
    TRegistro9990* Registro9990() const { return FRegistro9990.get(); }
    TRegistro9999* Registro9999() const { return FRegistro9999.get(); }

    void WriteRegistro9001();
    void WriteRegistro9900();
    void WriteRegistro9990();
    void WriteRegistro9999();

private:
    std::unique_ptr<TRegistro9001> FRegistro9001;
    std::unique_ptr<TRegistro9900List> FRegistro9900;
    std::unique_ptr<TRegistro9990> FRegistro9990;
    std::unique_ptr<TRegistro9999> FRegistro9999;
};

} // namespace doda
