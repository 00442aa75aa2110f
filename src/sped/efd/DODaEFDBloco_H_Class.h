#pragma once
// Writer of block H (inventory): the opening line H001 and the closing line H990.
#include "sped/DODaTXTClass.h"
#include "sped/efd/DODaEFDBloco_H.h"

#include <memory>

namespace doda {

class TBloco_0;

class TBloco_H : public TDODaSPED {
public:
    TBloco_H();
    ~TBloco_H() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    TRegistroH001* RegistroH001() const { return FRegistroH001.get(); }
    TRegistroH990* RegistroH990() const { return FRegistroH990.get(); }

    void WriteRegistroH001();
    void WriteRegistroH990();

private:
    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TRegistroH001> FRegistroH001;
    std::unique_ptr<TRegistroH990> FRegistroH990;
};

} // namespace doda
