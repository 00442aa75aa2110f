#pragma once
// Writer of block 1 (other information): the opening line 1001 and the closing line 1990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_1.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_1 : public TDODaSPED {
public:
    TBloco_1();
    ~TBloco_1() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistro1001* Registro1001() const { return FRegistro1001.get(); }
    TRegistro1990* Registro1990() const { return FRegistro1990.get(); }

    void WriteRegistro1001();
    void WriteRegistro1990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistro1001> FRegistro1001;
    std::unique_ptr<TRegistro1990> FRegistro1990;
};

} // namespace doda
