#include "doda/sped/efd/DODaEFDBloco_C_Class.h"

namespace doda {

void TBloco_C::CreateRegistros()
{
    TBlocoFrame::CreateRegistros();
    FRegistroC001Escrito = false;
}

void TBloco_C::WriteRegistroC001()
{
    if (!RegistroC001() || FRegistroC001Escrito)
        return;
    FRegistroC001Escrito = true;
    WriteRegistroAbertura();
}

} // namespace doda
