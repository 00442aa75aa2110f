#pragma once
// Frame shared by the SPED Fiscal blocks that open with X001 and close with X990 (1, B, C, D, E,
// G, H, K): the two records, the link to block 0 and the writing of both lines with the block's
// line count. Each block class derives from it, names the records as the layout does and adds
// its own registers.
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBloco_0_Class.h"
#include "doda/sped/efd/DODaEFDBlocos.h"
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace doda {

// TOpen is the block's X001 record, TClose its X990 record, QtdLin the X990 field that counts
// the block's lines (QTD_LIN_B...) and Bloco the block's letter or digit.
template <typename TOpen, typename TClose, std::int32_t TClose::*QtdLin, char Bloco>
class TBlocoFrame : public TDODaSPED {
public:
    TBlocoFrame() { CriaFrame(); }

    // Derived blocks with registers of their own extend these two and call them first.
    void CreateRegistros() override
    {
        CriaFrame();
        ZeraContadores();
    }
    void FreeRegistros() override
    {
        FAbertura.reset();
        FEncerramento.reset();
    }

    // Block 0 writer (not owned), through which register 0000 is read.
    TBloco_0* Bloco_0() const { return FBloco_0; }
    void SetBloco_0(TBloco_0* value) { FBloco_0 = value; }

    // Layout version of 0000 and this block's period.
    TEFDContexto Contexto() const
    {
        TEFDContexto c;
        if (FBloco_0 && FBloco_0->Registro0000()) {
            c.COD_VER = FBloco_0->Registro0000()->COD_VER;
            c.IND_PERFIL = FBloco_0->Registro0000()->IND_PERFIL;
            c.UF = FBloco_0->Registro0000()->UF;
        }
        c.DT_INI = DT_INI;
        c.DT_FIN = DT_FIN;
        return c;
    }
    // The 0000 record of block 0 (a blank one when the block is not linked).
    const TRegistro0000& Registro0000() const
    {
        static const TRegistro0000 vazio;
        return FBloco_0 && FBloco_0->Registro0000() ? *FBloco_0->Registro0000() : vazio;
    }
    // The closing record's line count, raised once per line written.
    std::int32_t& Linhas() { return (*FEncerramento).*QtdLin; }

    static QString CodigoAbertura() { return QLatin1Char(Bloco) + QStringLiteral("001"); }
    static QString CodigoEncerramento() { return QLatin1Char(Bloco) + QStringLiteral("990"); }

    TOpen* RegistroAbertura() const { return FAbertura.get(); }
    TClose* RegistroEncerramento() const { return FEncerramento.get(); }

    // The whole block as the component writes it: the opening line with what lies under it, and
    // the closing line. Blocks with registers of their own override the first.
    virtual void WriteBloco() { WriteRegistroAbertura(); }
    virtual void WriteFechamento() { WriteRegistroEncerramento(); }

    void WriteRegistroAbertura()
    {
        if (!FAbertura)
            return;
        Add(LFill(CodigoAbertura()) + LFillInt(static_cast<int>(FAbertura->IND_MOV)));
        if (FEncerramento)
            ++((*FEncerramento).*QtdLin);
    }

    void WriteRegistroEncerramento()
    {
        if (!FEncerramento)
            return;
        // The closing line counts itself.
        std::int32_t& qtd = (*FEncerramento).*QtdLin;
        ++qtd;
        Add(LFill(CodigoEncerramento()) + LFillInt(qtd));
    }

private:
    void CriaFrame()
    {
        FAbertura = std::make_unique<TOpen>();
        FEncerramento = std::make_unique<TClose>();
    }

    TBloco_0* FBloco_0 = nullptr;
    std::unique_ptr<TOpen> FAbertura;
    std::unique_ptr<TClose> FEncerramento;
};

} // namespace doda
