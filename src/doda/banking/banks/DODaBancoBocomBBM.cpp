#include "DODaBancoBocomBBM.h"

namespace doda {

TDODaBancoBocomBBM::TDODaBancoBocomBBM(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 237;
    NumeroCorrespondente = 107;
}

} // namespace doda
