#pragma once
// Register records of block 9 (control and closing of the file).
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <QString>

#include <cstdint>

namespace doda {

// The 9001 record starts with IND_MOV 0: block 9 always has data.
class TRegistro9001 : public TOpenBlocos {
public:
    TRegistro9001() { IND_MOV = TDODaIndicadorMovimento::imComDados; }
};

class TRegistro9900 {
public:
    QString REG_BLC;
    std::int32_t QTD_REG_BLC = 0;
};

class TRegistro9900List : public TDODaRegistroList<TRegistro9900> {};

class TRegistro9990 {
public:
    std::int32_t QTD_LIN_9 = 0;
};

class TRegistro9999 {
public:
    std::int32_t QTD_LIN = 0;
};

} // namespace doda
