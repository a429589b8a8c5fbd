Issuer ID and Key ID are on the Keys page.
