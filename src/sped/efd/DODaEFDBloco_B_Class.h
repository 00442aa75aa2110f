#pragma once
// Writer of block B (service tax, ISS): the opening line B001 and the closing line B990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_B.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_B : public TDODaSPED {
public:
    TBloco_B();
    ~TBloco_B() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroB001* RegistroB001() const { return FRegistroB001.get(); }
    TRegistroB990* RegistroB990() const { return FRegistroB990.get(); }

    void WriteRegistroB001();
    void WriteRegistroB990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroB001> FRegistroB001;
    std::unique_ptr<TRegistroB990> FRegistroB990;
};

} // namespace doda
