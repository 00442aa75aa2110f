CREATE OR ALTER PROCEDURE SP_LOG (PTABELA VARCHAR(63))
RETURNS (PSQL BLOB SUB_TYPE TEXT)
AS
DECLARE VARIABLE VTABELA VARCHAR(63);
DECLARE VARIABLE VCAMPO VARCHAR(63);
DECLARE VARIABLE VNOVO VARCHAR(4000);
DECLARE VARIABLE VVELHO VARCHAR(4000);
DECLARE VARIABLE CRLF VARCHAR(2);
BEGIN
  /* texto do trigger de auditoria da tabela: grava em LOGDB cada inclusão, alteração e exclusão */
  CRLF = ASCII_CHAR(13) || ASCII_CHAR(10);
  VTABELA = UPPER(TRIM(PTABELA));
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :VTABELA
                  AND COALESCE(RDB$RELATION_TYPE, 0) = 0 AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0)) THEN
    EXIT;
  /* detalhes: os campos da chave primária com os seus valores, um por linha */
  VNOVO = '';
  VVELHO = '';
  FOR SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C
      JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME
      WHERE C.RDB$RELATION_NAME = :VTABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
      ORDER BY S.RDB$FIELD_POSITION
      INTO :VCAMPO DO
  BEGIN
    IF (VNOVO <> '') THEN
    BEGIN
      VNOVO = VNOVO || ' || ASCII_CHAR(13) || ASCII_CHAR(10) || ';
      VVELHO = VVELHO || ' || ASCII_CHAR(13) || ASCII_CHAR(10) || ';
    END
    VNOVO = VNOVO || '''' || VCAMPO || '='' || COALESCE(CAST(NEW.' || VCAMPO || ' AS VARCHAR(100)), '''')';
    VVELHO = VVELHO || '''' || VCAMPO || '='' || COALESCE(CAST(OLD.' || VCAMPO || ' AS VARCHAR(100)), '''')';
  END
  IF (VNOVO = '') THEN
  BEGIN
    VNOVO = '''''';
    VVELHO = '''''';
  END
  PSQL = 'RECREATE TRIGGER TR_' || VTABELA || '_LOGDB FOR ' || VTABELA || CRLF ||
         'ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 9999' || CRLF ||
         'AS' || CRLF ||
         'DECLARE VARIABLE VTIPO VARCHAR(30);' || CRLF ||
         'DECLARE VARIABLE VDETALHES VARCHAR(4000);' || CRLF ||
         'BEGIN' || CRLF ||
         '  IF (INSERTING) THEN' || CRLF ||
         '  BEGIN' || CRLF ||
         '    VTIPO = ''INCLUSÃO'';' || CRLF ||
         '    VDETALHES = ' || VNOVO || ';' || CRLF ||
         '  END' || CRLF ||
         '  ELSE IF (UPDATING) THEN' || CRLF ||
         '  BEGIN' || CRLF ||
         '    VTIPO = ''ALTERAÇÃO'';' || CRLF ||
         '    VDETALHES = ' || VNOVO || ';' || CRLF ||
         '  END' || CRLF ||
         '  ELSE' || CRLF ||
         '  BEGIN' || CRLF ||
         '    VTIPO = ''EXCLUSÃO'';' || CRLF ||
         '    VDETALHES = ' || VVELHO || ';' || CRLF ||
         '  END' || CRLF ||
         '  INSERT INTO LOGDB (LOD_TABELA, LOD_TIPO, LOD_DETALHES) VALUES (''' ||
         REPLACE(VTABELA, '''', '''''') || ''', :VTIPO, :VDETALHES);' || CRLF ||
         'END';
  SUSPEND;
END
