#pragma once
// Register records of block 0 (frame registers 0000, 0001, 0002 and 0990).
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

// COD_FIN of 0000: original or substitute file.
enum class TDODaCodFinalidade : std::uint8_t { raOriginal, raSubstituto };
// IND_ATIV of 0000: industrial (or equivalent) or any other activity.
enum class TDODaIndicadorAtividade : std::uint8_t { atIndustrial, atOutros };

class TRegistro0000 {
public:
    TDODaVersaoLeiauteSPEDFiscal COD_VER = TDODaVersaoLeiauteSPEDFiscal::vlVersao100;
    TDODaCodFinalidade COD_FIN = TDODaCodFinalidade::raOriginal;
    QDate DT_INI;
    QDate DT_FIN;
    QString NOME;
    QString CNPJ;
    QString CPF;
    QString UF;
    QString IE;
    std::int32_t COD_MUN = 0;
    QString IM;
    QString SUFRAMA;
    TDODaPerfil IND_PERFIL = TDODaPerfil::pfPerfilA;
    TDODaIndicadorAtividade IND_ATIV = TDODaIndicadorAtividade::atIndustrial;
};

class TRegistro0001 : public TOpenBlocos {};

class TRegistro0002 {
public:
    QString CLAS_ESTAB_IND;
};

class TRegistro0990 {
public:
    std::int32_t QTD_LIN_0 = 0;
};

} // namespace doda
