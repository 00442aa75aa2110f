#pragma once
// Reader of the tax-reform groups: the base of the NF-e reader, which hands it each group element
// it meets. It reads every group present, whatever the document kind and tax situation code, and
// leaves an object untouched when its element (or a subgroup's) is absent. An unknown code raises
// its conversion's message, and a number element holding something that is not a number raises a
// message naming the element; the groups read before keep their new values.
#include "doda/dfe/base/DODaDFeRTC.h"
#include "doda/dfe/base/DODaXmlReader.h"

namespace doda {

class TDFeRTCXmlReader : public TDODaXmlReader {
public:
    void LerGCompraGov(const TDODaXmlNode* no, TgCompraGov& g);
    void LerGPagAntecipado(const TDODaXmlNode* no, TgPagAntecipado& g);
    void LerDFeReferenciado(const TDODaXmlNode* no, TDFeReferenciado& g);
    void LerIBSCBS(const TDODaXmlNode* no, TIBSCBS& g);
    void LerIS(const TDODaXmlNode* no, TgIS& g);
    void LerIBSCBSTot(const TDODaXmlNode* no, TIBSCBSTot& g);
    void LerISTot(const TDODaXmlNode* no, TISTot& g);
    // The value groups of an IBS/CBS group and the credit reversal, for readers of other document
    // kinds that carry their own IBS/CBS group.
    void LerGIBSCBS(const TDODaXmlNode* no, TgIBSCBS& g);
    void LerGEstornoCred(const TDODaXmlNode* no, TgEstornoCred& g);
};

} // namespace doda
