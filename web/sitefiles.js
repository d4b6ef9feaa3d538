// The site's files by the names the page asks for them. The served site's build writes this
// module again with each file's name as it carries its content's hash
// (scripts/publish-site.mjs); here, and in the single offline file, a name is itself.
export const siteFile = (path) => path;
