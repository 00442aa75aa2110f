#pragma once
// Writer of block C (goods documents, ICMS/IPI): the opening line C001 and the closing line C990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_C.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_C : public TDODaSPED {
public:
    TBloco_C();
    ~TBloco_C() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroC001* RegistroC001() const { return FRegistroC001.get(); }
    TRegistroC990* RegistroC990() const { return FRegistroC990.get(); }

    // The opening line is written once per generation, however many portions the block has.
    bool RegistroC001Escrito() const { return FRegistroC001Escrito; }

    void WriteRegistroC001();
    void WriteRegistroC990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroC001> FRegistroC001;
    std::unique_ptr<TRegistroC990> FRegistroC990;
    bool FRegistroC001Escrito = false;
};

} // namespace doda
