#pragma once
// Writer of block E (ICMS and IPI assessment): the opening line E001 and the closing line E990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_E.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_E : public TDODaSPED {
public:
    TBloco_E();
    ~TBloco_E() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroE001* RegistroE001() const { return FRegistroE001.get(); }
    TRegistroE990* RegistroE990() const { return FRegistroE990.get(); }

    void WriteRegistroE001();
    void WriteRegistroE990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroE001> FRegistroE001;
    std::unique_ptr<TRegistroE990> FRegistroE990;
};

} // namespace doda
