#pragma once
// The XML signature block (W3C XML-Signature "Signature" element) of the older layouts, written
// through the tag generator from the four values the signing step produced.
#include "doda/dfe/base/DODaGerador.h"

#include <QString>

#include <memory>

namespace doda::dfeSignature {

class TSignature {
public:
    TSignature();

    TGerador& Gerador() { return *FGerador; }

    QString URI; // written as it is ("#" + Id of the signed element)
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;

    // Writes the block into Gerador().ArquivoFormatoXML; true when no alert was recorded.
    bool GerarXML();
    // Copies the four values (not the generator).
    void Assign(const TSignature& origem);

private:
    std::unique_ptr<TGerador> FGerador;
};

} // namespace doda::dfeSignature
