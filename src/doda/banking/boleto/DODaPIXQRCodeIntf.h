#pragma once
// What a slip needs of the dynamic Pix BR Code object. The Pix library provides the real
// object (and the payee's key kind TDODaPIXTipoChave); the slip only talks to this interface,
// and another maker can be registered with SetPIXQRCodeDinamicoFactory.
#include "doda/banking/pix/DODaPIXUtil.h"

#include <QString>

#include <functional>
#include <memory>

namespace doda {

class IDODaPIXQRCodeDinamico {
public:
    virtual ~IDODaPIXQRCodeDinamico() = default;
    // When set, payload problems are not raised.
    virtual void SetIgnorarErros(bool value) = 0;
    // EMV 59: trimmed, first 25 characters, accents removed.
    virtual void SetMerchantName(const QString& value) = 0;
    // EMV 60: trimmed, first 15 characters, accents removed.
    virtual void SetMerchantCity(const QString& value) = 0;
    // EMV 61: the digits of the text.
    virtual void SetPostalCode(const QString& value) = 0;
    // The location, trimmed, without a leading "https://".
    virtual void SetURL(const QString& value) = 0;
    // The complete BR Code payload.
    virtual QString QRCode() = 0;
};

using TDODaPIXQRCodeDinamicoFactory = std::function<std::unique_ptr<IDODaPIXQRCodeDinamico>()>;

// Registers another maker of dynamic BR Code objects (an empty function goes back to the Pix
// library's own BR Code).
void SetPIXQRCodeDinamicoFactory(TDODaPIXQRCodeDinamicoFactory factory);
// A new empty dynamic BR Code.
std::unique_ptr<IDODaPIXQRCodeDinamico> CriarPIXQRCodeDinamico();

} // namespace doda
