#pragma once
// Writer of block D (service documents, ICMS): the opening line D001 and the closing line D990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_D.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_D : public TDODaSPED {
public:
    TBloco_D();
    ~TBloco_D() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroD001* RegistroD001() const { return FRegistroD001.get(); }
    TRegistroD990* RegistroD990() const { return FRegistroD990.get(); }

    void WriteRegistroD001();
    void WriteRegistroD990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroD001> FRegistroD001;
    std::unique_ptr<TRegistroD990> FRegistroD990;
};

} // namespace doda
