<?xml version="1.0" encoding="UTF-8"?>
<!-- A text bill of materials from the navigator's XML: one line per part number of every
     product, "quantity<TAB>part number<TAB>description<TAB>maker code", products in order. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="ISO-8859-1"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="/billOfMaterial">
    <xsl:text>Bill of materials&#10;</xsl:text>
    <xsl:value-of select="versionInfo/@organisation"/>
    <xsl:text>&#9;</xsl:text>
    <xsl:value-of select="versionInfo/@date"/>
    <xsl:text>&#10;</xsl:text>
    <xsl:apply-templates select="productGroupsList/productGroup/product"/>
  </xsl:template>

  <xsl:template match="product">
    <xsl:value-of select="@productId"/>
    <xsl:text>&#10;</xsl:text>
    <xsl:for-each select="partsList/partNumberItem">
      <xsl:value-of select="normalize-space(partQuantity[@type='needed'])"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="normalize-space(partNumber)"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="normalize-space(partDescription)"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="partManufacturer/@code"/>
      <xsl:text>&#10;</xsl:text>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
