#pragma once
// Block 0 writer: opens the file with 0000, the 0001 opening line (and 0002 when due) and closes
// the block with 0990.
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBloco_0.h"

#include <memory>

namespace doda {

class TBloco_0 : public TDODaSPED {
public:
    TBloco_0();
    ~TBloco_0() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    TRegistro0000* Registro0000() const { return FRegistro0000.get(); }
    TRegistro0001* Registro0001() const { return FRegistro0001.get(); }
    TRegistro0002* Registro0002() const { return FRegistro0002.get(); }
    TRegistro0990* Registro0990() const { return FRegistro0990.get(); }

    // 0002 is due from 2020 on for an industrial taxpayer.
    bool Registro0002Devido() const;

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

private:
    std::unique_ptr<TRegistro0000> FRegistro0000;
    std::unique_ptr<TRegistro0001> FRegistro0001;
    std::unique_ptr<TRegistro0002> FRegistro0002;
    std::unique_ptr<TRegistro0990> FRegistro0990;
};

} // namespace doda
