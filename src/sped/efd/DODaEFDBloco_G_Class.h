#pragma once
// Writer of block G (CIAP credit of fixed assets): the opening line G001 and the closing line G990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_G.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_G : public TDODaSPED {
public:
    TBloco_G();
    ~TBloco_G() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroG001* RegistroG001() const { return FRegistroG001.get(); }
    TRegistroG990* RegistroG990() const { return FRegistroG990.get(); }

    void WriteRegistroG001();
    void WriteRegistroG990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroG001> FRegistroG001;
    std::unique_ptr<TRegistroG990> FRegistroG990;
};

} // namespace doda
