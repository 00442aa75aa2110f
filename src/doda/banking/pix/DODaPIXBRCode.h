#pragma once
// The BR Code: the EMV merchant-presented text that a payer scans or pastes to pay a Pix charge.
// TDODaTLV is one data object, TDODaEMVList a list of data objects with its text form, TDODaBRCode
// the Pix payload with its fixed fields and nested templates, TDODaPIXQRCodeDinamico the payload
// of a charge whose content lives at a location URL of the provider.
#include "platform/base/Currency.h"

#include <QString>
#include <cstdint>
#include <map>

namespace doda {

class TDODaTLV {
public:
    std::uint8_t ID = 0;
    const QString& Value() const { return FValue; }
    // Keeps the first 99 characters.
    void SetValue(const QString& value) { FValue = value.left(99); }
    // ID as two digits, length of the value as two digits, then the value.
    QString Text() const;
    void Clear()
    {
        ID = 0;
        FValue.clear();
    }

private:
    QString FValue;
};

class TDODaEMVList {
public:
    TDODaEMVList() = default;
    TDODaEMVList(const TDODaEMVList&) = delete;
    TDODaEMVList& operator=(const TDODaEMVList&) = delete;
    virtual ~TDODaEMVList() = default;

    virtual void Clear() { FEntries.clear(); }
    int Count() const { return int(FEntries.size()); }

    // The text of the data objects in ascending ID order, empty values left out.
    QString EMVText() { return GetEMVText(); }
    // Clears the list and reads the data objects of the text ("String EMV inválida" when malformed).
    void SetEMVText(const QString& text) { DoSetEMVText(text); }

    // An ID above 99 raises; absent gives empty.
    QString GetTagValue(int id) const;
    // An ID above 99 or a value over 99 characters raises; an empty value keeps an (empty) entry.
    void SetTagValue(int id, const QString& value);

protected:
    virtual QString GetEMVText();
    virtual void DoSetEMVText(const QString& text);

private:
    std::map<int, QString> FEntries;
};

class TDODaBRCode : public TDODaEMVList {
public:
    TDODaBRCode();

    bool IgnoreErrors = false;
    TDODaEMVList AdditionalDataField;  // template 62
    TDODaEMVList MerchantAccountPix;   // template 26
    TDODaEMVList MerchantAccountOther; // template 27
    TDODaEMVList UnreservedTemplate;   // template 80

    void Clear() override;
    virtual void LoadDefaults();
    // A static code carries its txid in the code itself: at most 25 characters ("Chave TxId excede
    // 25 Caracteres" unless IgnoreErrors is set).
    virtual void CheckTxId(const QString& txId);

    int PayloadFormatIndicator() const;
    void SetPayloadFormatIndicator(int value);
    void SetPointOfInitiationMethod(int value);
    QString PixKey() const { return MerchantAccountPix.GetTagValue(1); }
    QString AdditionalInfo() const { return MerchantAccountPix.GetTagValue(2); }
    void SetAdditionalInfo(const QString& value);
    QString URL() const { return MerchantAccountPix.GetTagValue(25); }
    // Drops a leading "https://" (lower case only).
    void SetURL(const QString& value);
    // 0 or 100..9999, else "MCC fora da Faixa, 0100-9999".
    void SetMerchantCategoryCode(int value);
    int TransactionCurrency() const;
    void SetTransactionCurrency(int value);
    // Above 0 writes the amount text; 0 or less empties the data object.
    void SetTransactionAmount(platform::Currency value);
    QString CountryCode() const { return GetTagValue(58); }
    void SetCountryCode(const QString& value);
    QString MerchantName() const { return GetTagValue(59); }
    // Trimmed, first 25 characters, without accents (any other non-ASCII character becomes '?').
    void SetMerchantName(const QString& value);
    QString MerchantCity() const { return GetTagValue(60); }
    // Trimmed, first 15 characters, without accents (any other non-ASCII character becomes '?').
    void SetMerchantCity(const QString& value);
    void SetPostalCode(const QString& value);
    QString TxId() const { return AdditionalDataField.GetTagValue(5); }
    // Empty or "***" stores "***"; otherwise CheckTxId, then the trimmed value.
    void SetTxId(const QString& value);
    QString CRC() const { return GetTagValue(63); }

protected:
    QString GetEMVText() override;
    void DoSetEMVText(const QString& text) override;
    // Raises the missing-field message unless IgnoreErrors is set.
    void Missing(const QString& field) const;
};

class TDODaPIXQRCodeDinamico : public TDODaBRCode {
public:
    TDODaPIXQRCodeDinamico();
    void LoadDefaults() override;
    // Txid of 26 to 35 letters and digits; raises the check's message unless IgnoreErrors is set.
    void CheckTxId(const QString& txId) override;

protected:
    QString GetEMVText() override;
};

} // namespace doda
