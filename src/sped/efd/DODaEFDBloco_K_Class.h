#pragma once
// Writer of block K (production and stock control): the opening line K001 and the closing line K990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_K.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_K : public TDODaSPED {
public:
    TBloco_K();
    ~TBloco_K() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroK001* RegistroK001() const { return FRegistroK001.get(); }
    TRegistroK990* RegistroK990() const { return FRegistroK990.get(); }

    void WriteRegistroK001();
    void WriteRegistroK990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroK001> FRegistroK001;
    std::unique_ptr<TRegistroK990> FRegistroK990;
};

} // namespace doda
